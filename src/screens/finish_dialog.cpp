/*
 * Copies score and length from the shared game state into the labels on each enable, then turns
 * either button into a scene reload; the two differ only in the flag given to `PonovoUcitaj`.
 * Other names are ignored.
 */
#include "screens/finish_dialog.h"

#include <string>

#include "common/stanje_igre.h"
#include "screens/kontrola_protoka_mt.h"

void FinishDialog::OnEnable() {
  EkranSaDugmadimaMT::OnEnable();
  if (scoreText) scoreText->SetText(std::to_string(StanjeKomunikacije::trenutanSkor));
  if (duzinaText) duzinaText->SetText(std::to_string(StanjeKomunikacije::trenutnaDuzina));
}

void FinishDialog::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (imeObjekta == "HomeDugme") {
    PustiKlik();
    KontrolaProtokaKrozEkraneMT::PonovoUcitaj(scene(), true);
  } else if (imeObjekta == "RestartDugme") {
    PustiKlik();
    KontrolaProtokaKrozEkraneMT::PonovoUcitaj(scene(), false);
  }
}
