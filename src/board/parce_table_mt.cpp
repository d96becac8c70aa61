/*
 * Keeps at most one child picture active by remembering its slot: a change switches the old child
 * off, then the new one on.
 */
#include "board/parce_table_mt.h"

void ParceTableMT::UkljuciDeo(TipParceta deo) {
  const int t = static_cast<int>(deo);
  if (t < 0 || t >= kBrojTipova) return;
  if (deo == TipParceta::PraznoPolje) {
    IskljuciSve();
    return;
  }
  UkljuciDete(SlotZaTip(deo));
}

void ParceTableMT::UkljuciDete(int dete) {
  if (dete == prethodnoUkljuceno) return;
  if (prethodnoUkljuceno != -1) Prikazi(prethodnoUkljuceno, false);
  Prikazi(dete, true);
  // Remembered even if the slot has no picture; hiding it later then does nothing, because Prikazi
  // skips it.
  prethodnoUkljuceno = dete;
}

void ParceTableMT::IskljuciSve() {
  if (prethodnoUkljuceno == -1) return;
  Prikazi(prethodnoUkljuceno, false);
  prethodnoUkljuceno = -1;
}

void ParceTableMT::Prikazi(int slot, bool vidljiv) {
  if (slot < 0 || slot >= static_cast<int>(Deca.size()) || !Deca[slot]) return;
  Deca[slot]->SetActive(vidljiv);
}
