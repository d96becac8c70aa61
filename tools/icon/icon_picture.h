#pragma once

#include "engine/pictures.h"

// The game's icon, made of the game's own pictures: a neon snake winding
// through a small board towards a berry, on a rounded night-violet tile. The
// picture's frame is the unit square (x and y in [-0.5, 0.5], y up).

namespace icon {

engine::Picture MakeIcon();

}  // namespace icon
