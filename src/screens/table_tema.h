#pragma once

#include "themes/kontrola_matrice_expert.h"
#include "themes/kontrola_matrice_mt.h"
#include "themes/kontrola_matrice_steroids_mt.h"
#include "themes/kontrola_matrice_tetris_mt.h"

// The four board engines by theme, as the flow controller and the pause
// dialog hold them (scene configuration).
struct TableTema {
  KontrolaMatriceTetrisMT* kontrolaTetris = nullptr;
  KontrolaMatriceMT* kontrolaNokia = nullptr;
  KontrolaMatriceSteroidsMT* kontrolaSteroids = nullptr;
  KontrolaMatriceExpert* kontrolaExpert = nullptr;

  // The board engine of theme 0..3; null for any other index.
  KontrolaMatriceOsnova* Tabla(int tema) const {
    switch (tema) {
      case 0:
        return kontrolaTetris;
      case 1:
        return kontrolaNokia;
      case 2:
        return kontrolaSteroids;
      case 3:
        return kontrolaExpert;
      default:
        return nullptr;
    }
  }
};
