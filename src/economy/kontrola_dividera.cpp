/*
 * Turns lines on from the first child: 4 entries leave children 0 to 2 active, and 0 or 1 entry
 * leaves none.
 */
#include "economy/kontrola_dividera.h"

#include "engine/game_object.h"

void KontrolaDividera::PodesiDividere(int broj) {
  const auto& deca = gameObject().children();
  for (size_t i = 0; i < deca.size(); ++i) deca[i]->SetActive(static_cast<int>(i) < broj - 1);
}
