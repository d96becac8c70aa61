/*
 * Turns the pause dialog's buttons into resuming or reloading. Both resume buttons and Back meet
 * in `Nastavi`; the reloads do not close the dialog themselves.
 */
#include "screens/pauza_ekran_mt.h"

#include "common/stanje_igre.h"
#include "screens/kontrola_protoka_mt.h"

void PauzaEkranMT::Nastavi() {
  // The dialog closes even when the current theme has no board to resume.
  if (KontrolaMatriceOsnova* tabla = Tabla(StanjePocetnogEkrana::temaBroj)) tabla->NastaviIzPauze();
  Zatvori();
}

void PauzaEkranMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (imeObjekta == "ResumeDugme" || imeObjekta == "Resume2Dugme") {
    PustiKlik();
    Nastavi();
  } else if (imeObjekta == "HomeDugme") {
    PustiKlik();
    KontrolaProtokaKrozEkraneMT::PonovoUcitaj(scene(), true);
  } else if (imeObjekta == "RestartDugme") {
    PustiKlik();
    KontrolaProtokaKrozEkraneMT::PonovoUcitaj(scene(), false);
  }
}

void PauzaEkranMT::Escape() {
  Nastavi();
}
