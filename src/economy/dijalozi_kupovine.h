#pragma once

#include <array>
#include <string>

#include "common/teme.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/render.h"

class xmlParserMT;

// The two dialogs of a theme purchase. Each closes by switching its own
// object off and then tells its parent, the dialog switcher, with
// `UgasioSeDijalog`. Escape closes either one without a sound.

// What both dialogs share: closing, the report to the switcher, Escape.
class DijalogKupovine : public engine::Component {
 public:
  // Switches the dialog's own object off.
  void Zatvori();

 protected:
  void OnDisable() override;
  void Update() override;
};

// Dialog 3: "buy theme `trenutnaKupovina` for its price?".
class ConfirmDijalogMT : public DijalogKupovine {
 public:
  engine::Camera* HudCamera = nullptr;
  // Name under the pointer at the press.
  std::string rez2dKamera;
  // The language tables that compose the question; without them the English
  // template is used.
  xmlParserMT* parser = nullptr;
  engine::TextRenderer* textZaTemu = nullptr;
  // Prices by theme index, from the theme table.
  std::array<int, tema::kBrojTema> cene = CeneIzTabele();

  // "xDugme", "NoDugme": click sound, close. "YesDugme": click sound, then
  // the purchase (or the not-enough dialog in place of this one).
  void KlikNa2DObjekat(const std::string& imeObjekta);

  static std::array<int, tema::kBrojTema> CeneIzTabele();

 protected:
  void OnEnable() override;
};

// Dialog 4: too few coins, with the way to the shop.
class NotEnoughDijalogMT : public DijalogKupovine {
 public:
  engine::Camera* HudCamera = nullptr;
  std::string rez2dKamera;

  // "xDugme": click sound, close. "ShopYesDugme": click sound, the shop, close.
  void KlikNa2DObjekat(const std::string& imeObjekta);
};

// The question for theme `k` in English, for a scene without language tables.
std::string EngleskoPitanje(int k);
