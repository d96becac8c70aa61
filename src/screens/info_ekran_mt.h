#pragma once

#include <functional>
#include <string>

#include "screens/dijalog_mt.h"
#include "screens/ekran_sa_dugmadima.h"

// A screen whose only behaviour is leaving: its button (`dugmeNazad`, by
// default "NazadDugme") runs `nazad` after the click sound; Back closes a
// full-screen ad if one is up, else runs `nazad` unless a dialog is up. The screens whose own
// behaviour is built elsewhere (settings, shop, revive, end of game, language) stand on it until
// then.
class InfoEkranMT : public EkranSaDugmadimaMT {
 public:
  InfoEkranMT() : EkranSaDugmadimaMT(PravilaEkrana()) {}

  std::string dugmeNazad = "NazadDugme";
  // What leaving does (scene configuration).
  std::function<void()> nazad;

 protected:
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  void Escape() override;
};

// A dialog that only closes: "xDugme" or "OkDugme" (after the click sound), or
// Back. The daily and credits dialogs are of this kind, and so are the rating,
// purchase and not-enough dialogs until their own behaviour lands.
class InfoDijalogMT : public DijalogMT {
 protected:
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  void Escape() override;
};
