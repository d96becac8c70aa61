/*
 * Turns button names and the Back key into leaving: the screen runs its callback, if one is set,
 * the dialog closes itself, and other button names are ignored without a sound.
 */
#include "screens/info_ekran_mt.h"

#include "common/poruke.h"
#include "common/stanje_igre.h"

void InfoEkranMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (imeObjekta != dugmeNazad) return;
  PustiKlik();
  if (nazad) nazad();
}

void InfoEkranMT::Escape() {
  if (poruke::SkloniReklamu(scene())) return;
  if (!StanjeDijaloga::DijalogPrikazan && nazad) {
    nazad();
  }
}

void InfoDijalogMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (imeObjekta != "xDugme" && imeObjekta != "OkDugme") return;
  PustiKlik();
  Zatvori();
}

void InfoDijalogMT::Escape() {
  Zatvori();
}
