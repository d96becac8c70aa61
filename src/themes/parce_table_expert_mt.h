#pragma once

#include <vector>

#include "board/parce_table_mt.h"
#include "engine/math.h"

// The cell view of the coloured board: the 39 child pictures of the classic
// cell view, and a colour table. Whenever a picture is shown it is tinted
// with one colour of the table, also when it was shown already, so that a
// body cell takes the colour of the position it now holds.
class ParceTableExpertMT : public ParceTableMT {
 public:
  // The colour for pictures that have no colour of their own.
  static constexpr int kBezBoje = 10;

  // Slots 0..9 the ten food colours, slot 10 neutral (at least 11 entries).
  std::vector<engine::Color> bojeSve;

  // The picture of `deo` in the neutral colour.
  void UkljuciDeo(TipParceta deo) override;
  // The picture of `deo` (slot choice as on the classic view), tinted with
  // colour `boja`; the empty cell hides all.
  void UkljuciDeo(TipParceta deo, int boja) override;
  using ParceTableMT::UkljuciDete;
  // Shows the child in slot `dete` as the classic view does, then tints it
  // with colour `boja` (a colour outside the table leaves the tint as it was).
  void UkljuciDete(int dete, int boja);
};
