#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"

// The screen switcher: keeps at most one screen of `Ekrani` active.
// Indices: 0 start, 1 settings, 2 shop, 3 revive, 4 end of game, 5 language.
class KontrolaEkranaMT : public engine::Component {
 public:
  // The screens by index (scene configuration).
  std::vector<engine::GameObject*> Ekrani;
  // Index of the active screen, -1 when none.
  int prethodnoUpaljeniEkran = -1;

  // Shows screen `ekran`, hiding the active one; the active index does nothing.
  void UpaliEkran(int ekran);
  // Hides the active screen, if any.
  void UgasiSve();
};
