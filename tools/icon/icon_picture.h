#pragma once

#include "engine/pictures.h"

// The game's icon, made of the game's own pictures: a neon snake winding
// through a small board towards a berry, on a rounded night-violet tile. The
// picture's frame is the unit square (x and y in [-0.5, 0.5], y up).

namespace icon {

engine::Picture MakeIcon();

// The icon for launchers that cut their own shape out of it: the tile's
// colour to every edge and the icon shrunk into the circle that every such
// shape keeps (80 % of the side across).
engine::Picture MakeMaskableIcon();

}  // namespace icon
