#pragma once

#include "engine/engine.h"

// Whether a game is being played: the board of the theme in play is shown,
// its game has not ended, and no dialog (the pause dialog among them) and no
// menu screen is over it. The page keeps the screen awake while it is.

bool GameInPlay(engine::Engine& engine);

// Tells the page's phone layer when GameInPlay changes (at the first call
// too).
class PlayReport {
 public:
  void Update(engine::Engine& engine);

 private:
  int last_ = -1;
};
