// The coloured board's food: the speed-up that also lowers the base wait, the
// food's colour, and the one-cell special food with its countdown text.
#include <string>

#include "board/pravila_hrane.h"
#include "themes/kontrola_matrice_expert.h"

using namespace pravila_hrane;

void KontrolaMatriceExpert::UbrzajZmiju() {
  if (brzinaZmije > kPragUbrzanja) {
    brzinaZmije -= kUbrzanje;
    pravaBrzina -= kUbrzanje;
  }
}

void KontrolaMatriceExpert::UpisiHranu(poljeMatrice p) {
  trenutnaBoja = Slucajan(0, kBrojBoja);
  Polje(p) = kod::kHrana;
}

void KontrolaMatriceExpert::UpisiSpecijalku(poljeMatrice p, int vrsta) {
  Polje(p) = kod::kSpecijalka + vrsta;
}

void KontrolaMatriceExpert::IsprazniSpecijalku(poljeMatrice p) {
  IsprazniAkoJeSpecijalka(p.x, p.y);
}

void KontrolaMatriceExpert::UgasiSpecijalku() {
  KontrolaSaSpecijalkom::UgasiSpecijalku();
  brojKorakaSpecijalka = -1;
  specijalkaAktivna = false;
}

void KontrolaMatriceExpert::PostaviBrojZaSpecijalku(int n) {
  if (!vremeSpec) return;
  if (n < 0) {
    vremeSpec->SetText("");
    return;
  }
  vremeSpec->SetText((n <= 9 ? "0" : "") + std::to_string(n));
}
