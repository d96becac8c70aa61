#pragma once

#include "common/tipovi_table.h"
#include "engine/math.h"

// The pure rules of steering, apart from the frame handler that applies them.

// Direction of a swipe of (dx, dy) screen pixels (y upwards) after a last
// step in direction p. The longer component gives the main direction (a tie
// and a zero-length swipe count as vertical; dx = 0 counts as right, dy = 0
// as up); if the main direction would reverse p, the other component's
// direction is taken instead.
SmerKretanja SmerSvajpa(float dx, float dy, SmerKretanja p);

// Direction of a tap at world point `tap` relative to the head at `glava`,
// while the set direction is `smer`: travelling vertically, right if the tap
// lies right of the head, else left; travelling horizontally, up if the tap
// lies above the head, else down.
SmerKretanja SmerTapa(SmerKretanja smer, engine::Vec2 tap, engine::Vec2 glava);
