#pragma once

#include <vector>

#include "common/stanje_igre.h"
#include "engine/component.h"
#include "engine/game_object.h"

// The dialog switcher: shows one dialog of `dijaloziSvi` at a time and
// publishes whether a dialog is up (`DijalogPrikazan`). The dialogs are the
// children of the switcher's own object, in index order; each reports its
// closing with `UgasioSeDijalog`, which recounts the dialogs that are up.
// Indices: 0 first rating, 1 second rating, 2 daily, 3 theme purchase,
// 4 not enough coins, 5 pause, 6 quit (opened by no handler), 7 credits.
class KontrolaDijalogaMT : public engine::Component, public StanjeDijaloga {
 public:
  // The dialogs by index (scene configuration).
  std::vector<engine::GameObject*> dijaloziSvi;
  // Index of the shown dialog, -1 when none.
  int prethodnoUpaljeniDijalog = -1;

  // Switches the remembered dialog off (also when it is the same one), then
  // dialog `dijalog` on.
  void PrikaziDijalog(int dijalog);
  // A dialog went inactive: recounts which are up (`ProveriDijaloge`).
  void UgasioSeDijalog();

 protected:
  void Awake() override;
};
