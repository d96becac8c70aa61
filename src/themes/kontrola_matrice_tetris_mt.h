#pragma once

#include "board/kontrola_matrice_osnova.h"

// The plain-block theme's board engine (theme 0): the classic rules on a
// square grid of blocks, with a slower start (0.22 s per step), one food at a
// time, its own eating sound played before the coin is added, and no special
// food at all. The score shows on four sprite digits as on the classic board.
class KontrolaMatriceTetrisMT : public KontrolaMatriceOsnova {
 public:
  KontrolaMatriceTetrisMT();

  // The square grid of pitch 0.254 from a fixed origin, whatever the size.
  engine::Vec2 PozicijaPolja(int i, int j) const override;

 protected:
  // Counts the food and places the next one; never a special food.
  void PosleJela(int b) override;
};
