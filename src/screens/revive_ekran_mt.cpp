#include "screens/revive_ekran_mt.h"

#include "common/poruke.h"
#include "common/stanje_igre.h"

void ReviveEkranMT::OnEnable() {
  EkranSaDugmadimaMT::OnEnable();
  StanjeDijaloga::DijalogPrikazan = true;
}

void ReviveEkranMT::OnDisable() {
  EkranSaDugmadimaMT::OnDisable();
  StanjeDijaloga::DijalogPrikazan = false;
}

void ReviveEkranMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (imeObjekta == "NoDugme") {
    PustiKlik();
    poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruke::kUpaliKrajEkran);
  } else if (imeObjekta == "YesDugme") {
    PustiKlik();
    // The coming video pays a revive, not shop coins. The screen stays up
    // until the bridge reports the video watched (`Ozivi`); a skipped video
    // leaves it up.
    StanjeKomunikacije::zoveVideoReklameIzShop = false;
    poruke::Posalji(scene(), poruke::kKomunikacija, poruke::kPustiVideoReklame);
  }
}

void ReviveEkranMT::Escape() {
  if (poruke::SkloniReklamu(scene())) return;
  poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruke::kUpaliKrajEkran);
}
