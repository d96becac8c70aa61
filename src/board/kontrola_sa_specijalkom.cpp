#include "board/kontrola_sa_specijalkom.h"

#include "board/pravila_hrane.h"
#include "common/poruke.h"

using namespace pravila_hrane;

void KontrolaSaSpecijalkom::PostaviSpecijalnuHranu() {
  dubinaRekurzije = 0;
  // A special placed while an older one is still on the board replaces only
  // the record: the older one stays where it is and can still be eaten.
  trenutnaSpecijalkaX = -1;
  trenutnaSpecijalkaY = -1;
  const poljeMatrice p = NadjiMestoSpecijalke();
  if (p.x < 0) return;
  specijalkaAktivna = true;
  const int vrsta = Slucajan(0, kod::kBrojVrstaSpecijalke);
  UpisiSpecijalku(p, vrsta);
  trenutnaSpecijalkaX = p.x;
  trenutnaSpecijalkaY = p.y;
  brojKorakaSpecijalka = kKorakaSpecijalke;
  PostaviBrojZaSpecijalku(kKorakaSpecijalke);
  if (kontrolaSpec) kontrolaSpec->UkljuciDete(vrsta);
}

void KontrolaSaSpecijalkom::UgasiSpecijalku() {
  if (trenutnaSpecijalkaX >= 0) IsprazniSpecijalku({trenutnaSpecijalkaX, trenutnaSpecijalkaY});
  brojKorakaSpecijalka = 1;
  PostaviBrojZaSpecijalku(-1);
  trenutnaSpecijalkaX = -1;
  trenutnaSpecijalkaY = -1;
  if (kontrolaSpec) kontrolaSpec->IskljuciSve();
}

void KontrolaSaSpecijalkom::IsprazniAkoJeSpecijalka(int x, int y) {
  // After a rewind the recorded cells may hold the snake or other food.
  if (UnutarTable(x, y) && kod::JeSpecijalka(Polje(x, y))) Polje(x, y) = kod::kPrazno;
}

void KontrolaSaSpecijalkom::OdbrojSpecijalku() {
  if (!specijalkaAktivna) return;
  --brojKorakaSpecijalka;
  PostaviBrojZaSpecijalku(brojKorakaSpecijalka);
  if (brojKorakaSpecijalka <= 0) {
    specijalkaAktivna = false;
    UgasiSpecijalku();
  }
}

void KontrolaSaSpecijalkom::PojediHranu(int b) {
  if (b == kod::kHrana) {
    PojediObicnuHranu();
    return;
  }
  PosleSpecijalke(b);
  specijalkaAktivna = false;
  brojKorakaSpecijalka = 0;
  UgasiSpecijalku();
  trenutanScore += kPoeniSpecijalke;
  poruke::DodajPare(scene(), kKoiniSpecijalke);
  poruke::PustiZvuk(scene(), poruke::zvuk::kSpecijalka);
}

void KontrolaSaSpecijalkom::DopuniIzvestaj(BoardReport& r) const {
  r.specijalka = BoardReport::Specijalka{specijalkaAktivna, brojKorakaSpecijalka,
                                         trenutnaSpecijalkaX, trenutnaSpecijalkaY};
}
