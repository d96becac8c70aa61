#pragma once

#include <vector>

#include "common/tipovi_table.h"
#include "engine/component.h"
#include "engine/game_object.h"

// The view of one board cell: 39 child pictures in slot order, of which at
// most one is shown. Changing the picture touches only the child that was
// shown and the one that will be. Variant cell views override UkljuciDeo.
class ParceTableMT : public engine::Component {
 public:
  // Child pictures in slot order; missing entries are skipped.
  std::vector<engine::GameObject*> Deca;
  // Slot of the shown child, -1 for none.
  int prethodnoUkljuceno = -1;

  // Shows the picture of `deo`: the empty cell hides all; a value outside the
  // enumeration does nothing.
  virtual void UkljuciDeo(TipParceta deo);
  // The same in colour `boja` where the view has colours; the classic view has none.
  virtual void UkljuciDeo(TipParceta deo, int boja) {
    (void)boja;
    UkljuciDeo(deo);
  }
  // Shows the child in slot `dete` and hides the one shown before.
  void UkljuciDete(int dete);
  // Hides the shown child.
  void IskljuciSve();

 protected:
  void Prikazi(int slot, bool vidljiv);
};
