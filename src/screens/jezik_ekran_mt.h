#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "localization/jezici.h"
#include "screens/ekran_sa_dugmadima.h"

class xmlParserMT;

// The language screen: one flag button per language in a list that scrolls
// by dragging. The current language's flag is opaque and framed by the
// marker, the others are translucent. A tap on a flag (a release on the
// same flag within 0.135 s of the press) chooses that language and reloads
// every text; "xDugme" or Back goes to the settings screen.
class JezikEkranMT : public EkranSaDugmadimaMT {
 public:
  static constexpr float kNajduziTap = 0.135f;
  static constexpr float kRazmeraObelezivaca = 1.55f;
  static constexpr float kGranicaGoreVisok = 3.8f;
  static constexpr float kPomakVisok = 0.7f;

  JezikEkranMT();

  // Parent of the flags; moved vertically to scroll.
  engine::GameObject* sliderHolder = nullptr;
  // The flags in the order of jezici::kImena; flag k is "JezikDugme<k>".
  std::array<engine::GameObject*, jezici::kBrojJezika> zastaveDrzava{};
  engine::GameObject* Obelezivac = nullptr;
  // The flags not chosen are dimmed but opaque, so the backdrop's grid never
  // shows through them.
  engine::Color Providna = engine::Rgb(0x8D93A8, 1.0f);
  engine::Color Neprovidna = engine::Rgb(0xFFFFFF, 1.0f);
  xmlParserMT* JezikSkripta = nullptr;
  std::vector<engine::GameObject*> objectsTop;
  std::vector<engine::GameObject*> objectsBottom;
  float granicaDole = 0;
  float granicaGore = 5.2f;
  engine::Vec3 pocetnaSlider{};
  engine::Vec3 pocetnaMis{};
  float vremeKlika = 0;

  // Chooses language `jezikBroj` (0-26); any other number does nothing.
  void PromeniJezik(int jezikBroj);
  // Tall screens: less scrolling, top and bottom objects moved apart.
  void FixObjectsForS8();

 protected:
  void OnEnable() override;
  void Update() override;
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  void Escape() override;
  void EscapeIspod() override;

 private:
  // Tints the flags and puts the marker on flag `k` (none when out of range).
  void Oznaci(int k);
  engine::Vec3 MisUSvetu() const;
  // Scrolls so that the flag with the keyboard focus is in view.
  void PrikaziFokus();
};
