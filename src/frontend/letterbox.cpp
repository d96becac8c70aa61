/*
 * Places the logical screen in the output, and maps window points back by undoing that same
 * placement.
 */
#include "frontend/letterbox.h"

#include <algorithm>
#include <cmath>

namespace frontend {

Viewport FitViewport(int outW, int outH, int logicalW, int logicalH) {
  if (outW <= 0 || outH <= 0 || logicalW <= 0 || logicalH <= 0) return {};
  const float scale =
      std::min(static_cast<float>(outW) / logicalW, static_cast<float>(outH) / logicalH);
  Viewport v;
  v.scale = scale;
  // A 640 x 480 screen in 1000 x 1000 pixels gets scale 1.5625, so 1000 x 750 at (0, 125). The
  // clamp keeps a very thin picture at least one pixel wide and rounding within the output.
  v.w = std::clamp(static_cast<int>(std::lround(logicalW * scale)), 1, outW);
  v.h = std::clamp(static_cast<int>(std::lround(logicalH * scale)), 1, outH);
  v.x = (outW - v.w) / 2;
  v.y = (outH - v.h) / 2;
  return v;
}

LogicalPoint WindowToLogical(float windowX, float windowY, const WindowGeometry& g) {
  if (g.windowW <= 0 || g.windowH <= 0 || g.drawableW <= 0 || g.drawableH <= 0) return {};
  const Viewport v = FitViewport(g.drawableW, g.drawableH, g.logicalW, g.logicalH);
  if (v.w <= 0 || v.h <= 0) return {};
  // Window coordinates to drawable pixels (HiDPI), then into the viewport.
  const float px = windowX * static_cast<float>(g.drawableW) / g.windowW;
  const float py = windowY * static_cast<float>(g.drawableH) / g.windowH;
  const float lx = (px - v.x) / v.scale;
  const float ly = (py - v.y) / v.scale;
  LogicalPoint out;
  // Tested before clamping, since a clamped point no longer tells whether it was on a bar.
  out.inside = lx >= 0 && ly >= 0 && lx < g.logicalW && ly < g.logicalH;
  const float cx = std::clamp(lx, 0.0f, static_cast<float>(g.logicalW));
  const float cy = std::clamp(ly, 0.0f, static_cast<float>(g.logicalH));
  out.position = {cx, static_cast<float>(g.logicalH) - cy};
  return out;
}

}  // namespace frontend
