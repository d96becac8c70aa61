/*
 * Gives the shared engine the block board's rules and cell positions, and follows each eaten food
 * with another ordinary one.
 */
#include "themes/kontrola_matrice_tetris_mt.h"

#include "board/pravila_hrane.h"
#include "common/poruke.h"

using namespace pravila_hrane;

namespace {

KontrolaMatriceOsnova::Pravila PravilaBlokova() {
  KontrolaMatriceOsnova::Pravila p;
  p.brojTeme = tema::kBlokovi;
  p.pocetnaBrzina = 0.22f;
  p.zvukHrane = poruke::zvuk::kHranaTema0;
  p.zvukPreKoina = true;
  return p;
}

}  // namespace

KontrolaMatriceTetrisMT::KontrolaMatriceTetrisMT() : KontrolaMatriceOsnova(PravilaBlokova()) {}

engine::Vec2 KontrolaMatriceTetrisMT::PozicijaPolja(int i, int j) const {
  // Column 0 lies at x = -2.4134 and column 19 at 2.4126, so twenty columns are nearly centred.
  return {-2.4134f + i * 0.254f, -0.3013f + j * 0.254f};
}

void KontrolaMatriceTetrisMT::PosleJela(int /*b*/) {
  ++brojPojedenih;
  PostaviObicnuHranu();
}
