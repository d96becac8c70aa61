#pragma once

#include "board/parce_table_mt.h"

// The cell view of the plain-block board: two child pictures, slot 0 the
// block that every part of the snake shows and slot 1 the food. At most one
// is shown; changing the picture touches only the child shown before and the
// one shown now.
class ParceTableTetris : public ParceTableMT {
 public:
  static constexpr int kBlok = 0;
  static constexpr int kHrana = 1;

  // Food shows the food picture, the empty cell hides all, every other kind
  // shows the block.
  void UkljuciDeo(TipParceta deo) override;
};
