#pragma once

#include "engine/math.h"

// Fitting the game's logical screen into a window of any shape: the screen
// keeps its aspect ratio, is scaled as large as fits and centred, with bars
// on the two other sides. Pure functions, no SDL.

namespace frontend {

// Where the logical screen lands in the output, in output pixels.
struct Viewport {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  // Output pixels per logical pixel.
  float scale = 1;
  bool operator==(const Viewport&) const = default;
};

// The letterboxed viewport of a `logicalW` x `logicalH` screen in an output of
// `outW` x `outH` pixels. Empty (zero size) when any size is not positive.
Viewport FitViewport(int outW, int outH, int logicalW, int logicalH);

// Window geometry for mapping pointer positions.
struct WindowGeometry {
  // Window size in window coordinates (what mouse events use).
  int windowW = 0;
  int windowH = 0;
  // Drawable size in pixels (larger than the window on HiDPI screens).
  int drawableW = 0;
  int drawableH = 0;
  // The game's logical screen.
  int logicalW = 0;
  int logicalH = 0;
};

struct LogicalPoint {
  // Logical screen pixels, origin bottom left, y up; clamped to the screen.
  engine::Vec2 position;
  // The window point was on the screen, not on a bar.
  bool inside = false;
};

// Maps a point in window coordinates (origin top left, y down) to the
// logical screen. A degenerate geometry gives the origin, not inside.
LogicalPoint WindowToLogical(float windowX, float windowY, const WindowGeometry& g);

}  // namespace frontend
