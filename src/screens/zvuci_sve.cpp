/*
 * Maps a sound message to a player, dropping indexes out of range or unwired.
 */
#include "screens/zvuci_sve.h"

void ZvuciSve::Awake() {
  OnInt("PustiZvuk", [this](int zvuk) { PustiZvuk(zvuk); });
}

void ZvuciSve::PustiZvuk(int zvuk) {
  if (zvuk < 0 || static_cast<size_t>(zvuk) >= zvuciSvi.size() || !zvuciSvi[zvuk]) return;
  zvuciSvi[zvuk]->Play();
}
