/*
 * Gives both answers the same effect, and offers Back to a full-screen ad before closing the
 * dialog.
 */
#include "screens/quit_ekran_mt.h"

#include "common/poruke.h"
#include "common/stanje_igre.h"

void QuitEkranMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (imeObjekta == "YesDugme" || imeObjekta == "NoDugme") {
    PustiKlik();
    Zatvori();
  }
}

void QuitEkranMT::Escape() {
  if (poruke::SkloniReklamu(scene())) return;
  Zatvori();
}
