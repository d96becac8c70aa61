#pragma once

#include <memory>

#include "engine/services.h"

// Web addresses open in a new tab of the page's browser (http and https only,
// with no way back to the game's page from the new tab).

namespace web {

std::unique_ptr<engine::Browser> MakeBrowser();

}  // namespace web
