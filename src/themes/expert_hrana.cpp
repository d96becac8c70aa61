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

void KontrolaMatriceExpert::PostaviSpecijalnuHranu() {
  dubinaRekurzije = 0;
  trenutnaSpecijalkaX = -1;
  trenutnaSpecijalkaY = -1;
  const poljeMatrice p = NadjiPraznoPolje();
  if (p.x < 0) return;
  specijalkaAktivna = true;
  const int k = Slucajan(0, kod::kBrojVrstaSpecijalke);
  Polje(p) = kod::kSpecijalka + k;
  trenutnaSpecijalkaX = p.x;
  trenutnaSpecijalkaY = p.y;
  brojKorakaSpecijalka = kKorakaSpecijalke;
  PostaviBrojZaSpecijalku(kKorakaSpecijalke);
  if (kontrolaSpec) kontrolaSpec->UkljuciDete(k);
}

void KontrolaMatriceExpert::UgasiSpecijalku() {
  const int x = trenutnaSpecijalkaX;
  const int y = trenutnaSpecijalkaY;
  // Only a cell that still holds a special is emptied: after a rewind the
  // recorded cell may hold the snake or other food.
  if (specijalkaAktivna && UnutarTable(x, y) && Polje(x, y) >= kod::kSpecijalka &&
      Polje(x, y) <= kPoslednjaSpecijalka) {
    Polje(x, y) = kod::kPrazno;
  }
  brojKorakaSpecijalka = -1;
  PostaviBrojZaSpecijalku(-1);
  trenutnaSpecijalkaX = -1;
  trenutnaSpecijalkaY = -1;
  specijalkaAktivna = false;
  if (kontrolaSpec) kontrolaSpec->IskljuciSve();
}

void KontrolaMatriceExpert::OdbrojSpecijalku() {
  if (!specijalkaAktivna) return;
  --brojKorakaSpecijalka;
  PostaviBrojZaSpecijalku(brojKorakaSpecijalka);
  if (brojKorakaSpecijalka <= 0) UgasiSpecijalku();
}

void KontrolaMatriceExpert::PostaviBrojZaSpecijalku(int n) {
  if (!vremeSpec) return;
  if (n < 0) {
    vremeSpec->SetText("");
    return;
  }
  vremeSpec->SetText((n <= 9 ? "0" : "") + std::to_string(n));
}
