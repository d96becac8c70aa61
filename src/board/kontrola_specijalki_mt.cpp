/*
 * Switches the kind indicators as one row: the chosen child goes on and the others off in the same
 * pass, so no earlier choice is remembered.
 */
#include "board/kontrola_specijalki_mt.h"

void KontrolaSpecijalkiMT::UkljuciDete(int dete) {
  for (size_t i = 0; i < Deca.size(); ++i) {
    if (Deca[i]) Deca[i]->SetActive(static_cast<int>(i) == dete);
  }
}

void KontrolaSpecijalkiMT::IskljuciSve() {
  UkljuciDete(-1);
}

int KontrolaSpecijalkiMT::Prikazano() const {
  for (size_t i = 0; i < Deca.size(); ++i) {
    if (Deca[i] && Deca[i]->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}
