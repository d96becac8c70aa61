#pragma once

#include <vector>

#include "engine/game_object.h"

// The tall-screen adjustment of a screen: the objects at its top move up and
// those at its bottom move down by the same amount (local y).
void RazmakniZaVisokEkran(const std::vector<engine::GameObject*>& gore,
                          const std::vector<engine::GameObject*>& dole);
