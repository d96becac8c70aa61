#pragma once

#include "engine/scene.h"

// The purchase of a locked theme with coins, as the confirmation's "Yes"
// runs it: check the balance, then record, select and charge in one click.

namespace kupovina {

enum class Ishod {
  BezPonude,     // no theme to buy (none chosen, no such theme, or bought already)
  NemaDovoljno,  // too few coins: the not-enough dialog replaces the confirmation
  Kupljeno,      // recorded, selected and charged
};

// True when theme `k` can be bought now: a theme with a price whose record
// is not stored yet.
bool MozeSeKupiti(const engine::Scene& scene, int k);

// The purchase steps for theme `k`. Too few coins: asks the flow for the
// not-enough dialog and charges nothing. Enough: the record, the theme and
// the charged balance are stored as one change, then the start screen
// (`KupioTemu2`..`4`) and the wallet (`PotrosiPare`) are told, whose writes
// repeat the same values. Anything not buyable charges nothing.
Ishod KupiTemu(engine::Scene& scene, int k);

}  // namespace kupovina
