/*
 * Maps the buttons of the two rating dialogs to closing, moving on or opening the store page. The
 * first dialog reaches the second only by a message to the flow controller, never directly.
 */
#include "screens/rate_dijalog_mt.h"

#include "common/poruke.h"
#include "common/stanje_igre.h"
#include "common/web_adrese.h"

void Rate1DijalogMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (imeObjekta == "xDugme" || imeObjekta == "SadDugme" || imeObjekta == "NormalDugme") {
    PustiKlik();
    Zatvori();
  } else if (imeObjekta == "HappyDugme") {
    PustiKlik();
    // The dialog switcher closes this dialog as it opens the second one.
    poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruke::kUpaliRate2Dijalog);
  }
}

void Rate1DijalogMT::Escape() {
  if (poruke::SkloniReklamu(scene())) return;
  Zatvori();
}

// Yes closes the dialog too, so any recognised button ends the request; other names are ignored.
void Rate2DijalogMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (imeObjekta == "YesDugme") {
    PustiKlik();
    web_adrese::Otvori(engine(), web_adrese::kStranicaUProdavnici);
    Zatvori();
  } else if (imeObjekta == "xDugme" || imeObjekta == "NoDugme") {
    PustiKlik();
    Zatvori();
  }
}

void Rate2DijalogMT::Escape() {
  Zatvori();
}
