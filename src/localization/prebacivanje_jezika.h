#pragma once

#include "engine/engine.h"

// The Z and X keys step through the languages in alphabetical order (Z
// forward, X back, wrapping around) and store the new choice.
namespace prebacivanje_jezika {

// Reads this frame's keys; on a Z or X release moves `brojPom`, stores the
// language under "jezik" and returns true.
bool Korak(engine::Engine& engine, int& brojPom);

}  // namespace prebacivanje_jezika
