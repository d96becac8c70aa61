#include "themes/kontrola_matrice_mt.h"

#include "board/pravila_hrane.h"

using namespace pravila_hrane;

KontrolaMatriceMT::KontrolaMatriceMT() : KontrolaSaSpecijalkom(Pravila{}) {}

engine::Vec2 KontrolaMatriceMT::PozicijaPolja(int i, int j) const {
  // Single precision, in this order: the board is centred on the column
  // pitch 0.2345; rows are 0.2344 apart, centred with the column pitch.
  const float x = sirinaMatrice * -0.2345f * 0.5f + 0.0577f + 0.0577f + i * 0.2345f;
  const float y = visinaMatrice * -0.2345f * 0.5f + 1.8748f + j * 0.2344f;
  return {x, y};
}

void KontrolaMatriceMT::PosleSpecijalke(int b) {
  // The other half lies beside the eaten one in the head's row, to the left
  // of a right half (odd code), to the right of a left half.
  const int drugaX = b % 2 == 1 ? pozicijaGlaveX - 1 : pozicijaGlaveX + 1;
  if (UnutarTable(drugaX, pozicijaGlaveY)) Polje(drugaX, pozicijaGlaveY) = kod::kPrazno;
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

void KontrolaMatriceMT::UpisiSpecijalku(poljeMatrice p, int vrsta) {
  Polje(p.x, p.y) = kod::kSpecijalka + 2 * vrsta;
  Polje(p.x + 1, p.y) = kod::kSpecijalka + 2 * vrsta + 1;
}

void KontrolaMatriceMT::IsprazniSpecijalku(poljeMatrice p) {
  IsprazniAkoJeSpecijalka(p.x, p.y);
  IsprazniAkoJeSpecijalka(p.x + 1, p.y);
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
