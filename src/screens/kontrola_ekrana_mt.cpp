/*
 * Swaps screens by index, switching the old one off before the new one on. An index without a
 * screen is refused before anything is hidden, so the current screen stays up.
 */
#include "screens/kontrola_ekrana_mt.h"

#include <string>

#include "engine/log.h"

void KontrolaEkranaMT::UpaliEkran(int ekran) {
  if (ekran == prethodnoUpaljeniEkran) return;
  if (ekran < 0 || static_cast<size_t>(ekran) >= Ekrani.size() || !Ekrani[ekran]) {
    engine::Log::Error("UpaliEkran: nema ekrana " + std::to_string(ekran));
    return;
  }
  UgasiSve();
  prethodnoUpaljeniEkran = ekran;
  Ekrani[ekran]->SetActive(true);
}

void KontrolaEkranaMT::UgasiSve() {
  const int bio = prethodnoUpaljeniEkran;
  // Cleared before the switch-off, so code that runs during it already finds no active screen.
  prethodnoUpaljeniEkran = -1;
  if (bio >= 0 && static_cast<size_t>(bio) < Ekrani.size() && Ekrani[bio]) {
    Ekrani[bio]->SetActive(false);
  }
}
