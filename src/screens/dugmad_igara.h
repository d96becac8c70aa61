#pragma once

#include <string_view>

#include "engine/scene.h"

// The buttons the start and settings screens share: all leaderboards, the
// achievements (both through the games service) and the maker's other games
// (through the bridge, when it is there). A known button plays the click
// sound and acts; returns whether `ime` was one of them.
bool KlikNaDugmeIgara(engine::Scene& scene, std::string_view ime);
