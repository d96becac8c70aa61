#pragma once

#include <istream>

#include "app/launch.h"
#include "app/script_runner.h"

// The parts of the executable that need the desktop front end.

// Headless and windowed screenshots, drawn offscreen: the script's, and
// (installed here) the engine's picture service that the game's shares use.
ScriptRunner::ScreenshotFn DesktopScreenshots(engine::Engine& engine);

// Hands the engine the desktop's fonts to measure where texts put their ink.
void UseDesktopTextMeasure(engine::Engine& engine);

// Plays in a window with sound; applies the script (when not null) one step
// per frame, and keeps the window open after it ends.
int RunWindowed(const LaunchOptions& options, const char* argv0, std::istream* script);
