#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "services/komunikacija_mt.h"

// The size a picture of `sirina` x `visina` pixels is drawn at to fit a box
// of W x H: whole, keeping its proportions, as wide or as tall as the box.
struct VelicinaSlike {
  int sirina = 0;
  int visina = 0;
  bool operator==(const VelicinaSlike&) const = default;
};
VelicinaSlike UklopiSliku(int sirina, int visina, float W, float H);

// The native full-screen ad that the game draws itself from the content the
// bridge holds. It opens when its object is switched on (one of two layouts,
// four times in five the second), silences the game while open and gives the
// volume back when it closes; Back on any screen closes it through the bridge.
class NativeInterstitialControllerMT : public engine::Component {
 public:
  // The elements of one layout.
  struct Raspored {
    engine::TextRenderer* title = nullptr;
    engine::TextRenderer* description = nullptr;
    engine::TextRenderer* callToAction = nullptr;
    engine::GameObject* slika = nullptr;
    engine::GameObject* slikaBig = nullptr;
    float sirinaBig = 923;
    float visinaBig = 512;
  };

  // Layout 1 at index 0, layout 2 at index 1.
  // "Ad" over both layouts, in the current language.
  engine::TextRenderer* oznaka = nullptr;
  std::array<engine::GameObject*, 2> dijalozi{};
  std::array<Raspored, 2> rasporedi{};
  engine::Camera* HudCamera = nullptr;
  // World units per picture pixel when the pictures are sized.
  float jedinicaPoPikselu = 1.0f / 200;

  float prethodniVolume = 1;
  bool ponovi = false;
  // The layout shown (0 or 1), -1 while closed.
  int izabraniRaspored = -1;
  // The sizes the pictures were given at the last opening.
  VelicinaSlike velicinaMale;
  VelicinaSlike velicinaVelike;

  NativeInterstitialControllerMT();

  void ZatvoriSve();
  void KlikNaAdchoice();
  void UgasiDijaloge();
  void KlikNa2DObjekat(const std::string& ime);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Without input its Update does nothing.
  bool IdleWithoutInput() const override { return true; }

 private:
  void Popuni(int raspored, KomunikacijaMT& most);
  std::string UJeziku(const std::string& tekst);
  void PostaviSliku(engine::GameObject* o, const Tekstura& t, VelicinaSlike v);
  void PostaviDugme(const std::string& ime, bool pritisnuto);
  void OtvoriAdChoices();

  std::string pritisnuto_;
};
