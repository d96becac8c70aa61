/*
 * Plugs three kinds of food into the shared board engine. UpisiHranu writes a kind's code into a
 * cell, PojediHranu turns that code into points, and ImaObicneHrane looks for the same codes, so a
 * new kind must be added to all three.
 */
#include "themes/kontrola_matrice_steroids_mt.h"

#include "board/pravila_hrane.h"
#include "common/poruke.h"
#include "themes/tekst_skora.h"

using namespace pravila_hrane;

namespace {

KontrolaMatriceOsnova::Pravila PravilaTriHrane() {
  KontrolaMatriceOsnova::Pravila p;
  p.brojTeme = tema::kTriHrane;
  p.pocetnaBrzina = 0.15f;
  p.brojPocetnihHrana = 3;
  p.zvukHrane = poruke::zvuk::kHranaTema2;
  p.zvukPreKoina = true;
  return p;
}

}  // namespace

KontrolaMatriceSteroidsMT::KontrolaMatriceSteroidsMT() : KontrolaMatriceOsnova(PravilaTriHrane()) {}

engine::Vec2 KontrolaMatriceSteroidsMT::PozicijaPolja(int i, int j) const {
  return {-2.3182502f + i * 0.2445f, -0.20925f + j * 0.2445f};
}

void KontrolaMatriceSteroidsMT::OsveziScore() {
  PrikaziScoreTekst(scoreText, trenutanScore);
}

void KontrolaMatriceSteroidsMT::PojediHranu(int b) {
  // Every kind is ordinary food with points of its own.
  PojediObicnuHranu(b == kDrugaVrsta ? 8 : b == kPrvaVrsta ? 5 : 10);
}

void KontrolaMatriceSteroidsMT::PosleJela(int /*b*/) {
  ++brojPojedenih;
  // One new food per food eaten keeps up the number that brojPocetnihHrana started with.
  PostaviObicnuHranu();
}

void KontrolaMatriceSteroidsMT::UpisiHranu(poljeMatrice p) {
  // The upper bound of Slucajan is exclusive, so without the + 1 code 73 would never be drawn.
  Polje(p) = Slucajan(kPrvaVrsta, kTrecaVrsta + 1);
}

bool KontrolaMatriceSteroidsMT::ImaObicneHrane() const {
  for (int c : matricaPolja) {
    if (c >= kPrvaVrsta && c <= kTrecaVrsta) return true;
  }
  return false;
}

void KontrolaMatriceSteroidsMT::DopuniIzvestaj(BoardReport& r) const {
  r.scoreText = TekstObjekta(scoreText);
}
