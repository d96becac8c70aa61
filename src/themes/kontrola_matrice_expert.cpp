// The coloured board's step: which cells are free, the free-cell step with
// its growth counter, eating with the five special effects, and the speed
// effects' end.
#include "themes/kontrola_matrice_expert.h"

#include <limits>

#include "board/pravila_hrane.h"
#include "common/poruke.h"

using namespace pravila_hrane;

namespace {

KontrolaMatriceOsnova::Pravila PravilaBoja() {
  KontrolaMatriceOsnova::Pravila p;
  p.brojTeme = tema::kBoje;
  p.pocetnaBrzina = 0.18f;
  p.cekanjeNaSamrti = 0.03f;
  p.dodatakPosleKlika = 0.0f;
  p.zvukHrane = poruke::zvuk::kHranaTema3;
  return p;
}

}  // namespace

KontrolaMatriceExpert::KontrolaMatriceExpert()
    : KontrolaSaSpecijalkom(PravilaBoja()), pravaBrzina(brzinaZmije) {
  On(std::string(kVratiBrzinu), [this] { VratiBrzinu(); });
}

bool KontrolaMatriceExpert::JeSlobodno(int b) const {
  if (b == kod::kPrazno) return true;
  // A tail end is free only if it leaves its cell in this step: not right
  // after eating, and not while the snake grows (the tail end then stays and
  // the head would land on it).
  return kod::JeKrajRepa(b) && !pojeoUPrethodnomKoraku && brojkaHrane <= 0;
}

void KontrolaMatriceExpert::KorakNaSlobodno(poljeMatrice h0) {
  tail.insert(tail.begin(), h0);
  if (brojkaHrane > std::numeric_limits<int>::min()) --brojkaHrane;
  const int smer = static_cast<int>(smerKretanja);
  if (brojkaHrane < 0) {
    // The tail end leaves its cell before the head arrives, so a head that
    // enters the cell the tail end leaves is neither emptied nor read as the
    // old tail end.
    PomeriRepBezSnimka();
    PodesiSledecePolje(h0.x, h0.y, smer);
    PodesiPoljeIzaGlave(h0.x, h0.y);
  } else {
    // Growing: the tail end stays and the snake is one cell longer.
    PodesiSledecePolje(h0.x, h0.y, smer);
    PodesiPoljeIzaGlave(h0.x, h0.y);
    bojeRepova.insert(bojeRepova.begin(), trenutnaBoja);
    ++trenutnaDuzina;
  }
  // One tail snapshot per step, whether the tail end moved or stayed.
  sviRepovi.Umetni(tail);
}

void KontrolaMatriceExpert::PrimeniEfekat(int kod) {
  if (kod == kBrze || kod == kSporije || kod == kDuze || kod == kKrace) {
    poslednjiEfekat = kod;
    ++brojEfekata;
  }
  switch (kod) {
    case kBrze:
      brzinaZmije -= kPromenaBrzine;
      Invoke(std::string(kVratiBrzinu), kTrajanjeBrzine);
      break;
    case kSporije:
      brzinaZmije += kPromenaBrzine;
      Invoke(std::string(kVratiBrzinu), kTrajanjeBrzine);
      break;
    case kDuze:
      brojkaHrane = kPromenaDuzine;
      break;
    case kNasumicno: {
      // One of faster, slower, longer and shorter; a draw of the random
      // kind's own code stands for shorter.
      const int r = Slucajan(kBrze, kKrace);
      PrimeniEfekat(r == kNasumicno ? kKrace : r);
      break;
    }
    case kKrace:
      Skrati();
      break;
    default:
      // Codes the board never writes have no effect.
      break;
  }
}

void KontrolaMatriceExpert::Skrati() {
  // Called while the old head cell is not yet part of the tail: keeping one
  // tail cell here leaves a neck and a tail end once it joins.
  int skraceno = 0;
  while (skraceno < kPromenaDuzine && tail.size() > 1) {
    PomeriRepBezSnimka();
    ++skraceno;
  }
  trenutnaDuzina -= skraceno;
}

void KontrolaMatriceExpert::PosleRastaRepa() {
  bojeRepova.insert(bojeRepova.begin(), trenutnaBoja);
}

void KontrolaMatriceExpert::VratiBrzinu() {
  brzinaZmije = pravaBrzina;
}
