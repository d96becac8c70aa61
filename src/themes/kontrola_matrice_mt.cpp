#include "themes/kontrola_matrice_mt.h"

#include "board/pravila_hrane.h"
#include "common/poruke.h"

using namespace pravila_hrane;

KontrolaMatriceMT::KontrolaMatriceMT() : KontrolaMatriceOsnova(Pravila{}) {}

engine::Vec2 KontrolaMatriceMT::PozicijaPolja(int i, int j) const {
  // Single precision, in this order: the board is centred on the column
  // pitch 0.2345; rows are 0.2344 apart, centred with the column pitch.
  const float x = sirinaMatrice * -0.2345f * 0.5f + 0.0577f + 0.0577f + i * 0.2345f;
  const float y = visinaMatrice * -0.2345f * 0.5f + 1.8748f + j * 0.2344f;
  return {x, y};
}

void KontrolaMatriceMT::PojediHranu(int b) {
  int zvuk;
  if (b == kod::kHrana) {
    poruke::DodajPare(scene(), kKoiniHrane);
    trenutanScore += kPoeniHrane;
    zvuk = poruke::zvuk::kHranaTema1;
  } else {
    // A half of a special food: the other half lies beside it in the head's
    // row, to the left of a right half (odd code), to the right of a left half.
    const int drugaX = b % 2 == 1 ? pozicijaGlaveX - 1 : pozicijaGlaveX + 1;
    if (UnutarTable(drugaX, pozicijaGlaveY)) Polje(drugaX, pozicijaGlaveY) = kod::kPrazno;
    specijalkaAktivna = false;
    brojKorakaSpecijalka = 0;
    UgasiSpecijalku();
    trenutanScore += kPoeniSpecijalke;
    poruke::DodajPare(scene(), kKoiniSpecijalke);
    zvuk = poruke::zvuk::kSpecijalka;
  }
  poruke::PustiZvuk(scene(), zvuk);
}

void KontrolaMatriceMT::OdbrojSpecijalku() {
  if (!specijalkaAktivna) return;
  --brojKorakaSpecijalka;
  PostaviBrojZaSpecijalku(brojKorakaSpecijalka);
  if (brojKorakaSpecijalka <= 0) {
    specijalkaAktivna = false;
    UgasiSpecijalku();
  }
}

poljeMatrice KontrolaMatriceMT::NadjiDvaPraznaPolja() {
  for (;;) {
    ++dubinaRekurzije;
    const int x = Slucajan(0, sirina() - 3);
    const int y = Slucajan(0, visina());
    if (dubinaRekurzije > kPokusajaPretrage) return {-1, -1};
    if (UnutarTable(x, y) && UnutarTable(x + 1, y) && Polje(x, y) == kod::kPrazno &&
        Polje(x + 1, y) == kod::kPrazno) {
      return {x, y};
    }
  }
}

void KontrolaMatriceMT::PostaviSpecijalnuHranu() {
  dubinaRekurzije = 0;
  trenutnaSpecijalkaX = -1;
  trenutnaSpecijalkaY = -1;
  const poljeMatrice p = NadjiDvaPraznaPolja();
  if (p.x < 0) return;
  specijalkaAktivna = true;
  const int k = Slucajan(0, kod::kBrojVrstaSpecijalke);
  Polje(p.x, p.y) = kod::kSpecijalka + 2 * k;
  Polje(p.x + 1, p.y) = kod::kSpecijalka + 2 * k + 1;
  trenutnaSpecijalkaX = p.x;
  trenutnaSpecijalkaY = p.y;
  brojKorakaSpecijalka = kKorakaSpecijalke;
  PostaviBrojZaSpecijalku(kKorakaSpecijalke);
  if (kontrolaSpec) kontrolaSpec->UkljuciDete(k);
}

void KontrolaMatriceMT::IsprazniSpecijalku(int x, int y) {
  // Only a cell that still holds special food is emptied: in the eating step
  // one of the two cells is the head's, and after a rewind the recorded cells
  // may hold the snake or other food.
  if (UnutarTable(x, y) && kod::JeSpecijalka(Polje(x, y))) Polje(x, y) = kod::kPrazno;
}

void KontrolaMatriceMT::UgasiSpecijalku() {
  if (trenutnaSpecijalkaX >= 0) {
    IsprazniSpecijalku(trenutnaSpecijalkaX, trenutnaSpecijalkaY);
    IsprazniSpecijalku(trenutnaSpecijalkaX + 1, trenutnaSpecijalkaY);
  }
  brojKorakaSpecijalka = 1;
  PostaviBrojZaSpecijalku(-1);
  trenutnaSpecijalkaX = -1;
  trenutnaSpecijalkaY = -1;
  if (kontrolaSpec) kontrolaSpec->IskljuciSve();
}

void KontrolaMatriceMT::PostaviBrojZaSpecijalku(int n) {
  if (n == -1) {
    if (deseticeBroj) deseticeBroj->UkljuciDeoInt(-1);
    if (jediniceBroj) jediniceBroj->UkljuciDeoInt(-1);
    return;
  }
  if (deseticeBroj) deseticeBroj->UkljuciDeoInt(n / 10);
  if (jediniceBroj) jediniceBroj->UkljuciDeoInt(n % 10);
}

void KontrolaMatriceMT::DopuniIzvestaj(BoardReport& r) const {
  r.specijalka = BoardReport::Specijalka{specijalkaAktivna, brojKorakaSpecijalka,
                                         trenutnaSpecijalkaX, trenutnaSpecijalkaY};
}
