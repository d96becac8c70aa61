#pragma once

#include <memory>

#include "engine/services.h"

// The phone's services that a browser offers, through the phone layer of the
// page (web/site/phone.js): vibration and the share sheet. Where the browser
// has neither, nothing vibrates and shares go the way `without` takes them.

namespace web {

// navigator.vibrate where the browser has it; nothing otherwise.
std::unique_ptr<engine::Vibrator> MakeVibrator();

// The browser's share sheet: the game's picture, text and the page's own
// address where it can share files, the address alone where it can share
// only links. Share() is handed to `without`, which asks for the sheet
// itself and shares its own way when there is none.
std::unique_ptr<engine::Sharing> MakeSharing(std::unique_ptr<engine::Sharing> without);

}  // namespace web
