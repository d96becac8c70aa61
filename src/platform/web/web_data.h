#pragma once

#include "engine/resources.h"

// The game's data files (the language tables) as the page keeps them: the
// page fetches them in one file before the game starts and holds each one's
// bytes by its path under the data folder; the game reads them from there
// instead of from files.

namespace web {

engine::Resources::Source MakeDataSource();

}  // namespace web
