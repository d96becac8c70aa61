#pragma once

#include <array>
#include <string>

#include "common/teme.h"
#include "engine/render.h"
#include "screens/dijalog_mt.h"

class xmlParserMT;

// The two dialogs of a theme purchase, on the dialog variant of the button
// convention. Each closes by switching its own object off, which tells the
// dialog switcher; Escape closes either one without a sound.

// Dialog 3: "buy theme `trenutnaKupovina` for its price?".
class ConfirmDijalogMT : public DijalogMT {
 public:
  // The language tables that compose the question; without them an English
  // question is shown.
  xmlParserMT* parser = nullptr;
  engine::TextRenderer* textZaTemu = nullptr;
  // Prices by theme index, from the theme table.
  std::array<int, tema::kBrojTema> cene = CeneIzTabele();

  // "xDugme", "NoDugme": click sound, close. "YesDugme": click sound, then
  // the purchase (or the not-enough dialog in place of this one).
  void KlikNa2DObjekat(const std::string& imeObjekta) override;

  static std::array<int, tema::kBrojTema> CeneIzTabele();

 protected:
  void OnEnable() override;
  void OnLanguageChanged() override;
  void Escape() override { Zatvori(); }

 private:
  void PostaviPitanje();
};

// Dialog 4: too few coins, with the way to the shop.
class NotEnoughDijalogMT : public DijalogMT {
 public:
  // "xDugme": click sound, close. "ShopYesDugme": click sound, the shop, close.
  void KlikNa2DObjekat(const std::string& imeObjekta) override;

 protected:
  void Escape() override { Zatvori(); }
};

// The question for theme `k` in English, for a scene without language tables;
// empty for no theme.
std::string EngleskoPitanje(int k);
