/*
 * Checks how a fixed logical screen, here 540 x 960, is fitted into a window and how window points
 * are mapped back onto it. The forward fit yields an offset, a size and a scale in output pixels.
 * The inverse mapping undoes that fit, turns y upwards and tells whether the point was on the
 * screen at all.
 */
#include "frontend/letterbox.h"

#include <gtest/gtest.h>

#include <string>

namespace frontend {
namespace {

TEST(FitViewportTest, KeepsTheAspectRatioAndCentres) {
  struct Case {
    int outW, outH;
    Viewport want;
  };
  // The scale is the smaller of outW / 540 and outH / 960. For 1920 x 1080 that is 1080 / 960 =
  // 1.125; the width 607.5 is expected as 608, leaving (1920 - 608) / 2 = 656 at each side.
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960, 1}},      // exact
      {1080, 1920, {0, 0, 1080, 1920, 2}},  // HiDPI: twice the pixels
      {1000, 960, {230, 0, 540, 960, 1}},   // wider: bars left and right
      {540, 1200, {0, 120, 540, 960, 1}},   // taller: bars above and below
      {1920, 1080, {656, 0, 608, 1080, 1.125f}}, {270, 480, {0, 0, 270, 480, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outW) + "x" + std::to_string(c.outH));
    const Viewport v = FitViewport(c.outW, c.outH, 540, 960);
    EXPECT_EQ(v.x, c.want.x);
    EXPECT_EQ(v.y, c.want.y);
    EXPECT_EQ(v.w, c.want.w);
    EXPECT_EQ(v.h, c.want.h);
    EXPECT_FLOAT_EQ(v.scale, c.want.scale);
  }
}

TEST(FitViewportTest, DegenerateSizesGiveAnEmptyViewport) {
  EXPECT_EQ(FitViewport(0, 960, 540, 960).w, 0);
  EXPECT_EQ(FitViewport(540, -1, 540, 960).h, 0);
  EXPECT_EQ(FitViewport(540, 960, 0, 960).w, 0);
}

TEST(WindowToLogicalTest, MapsWindowPointsToTheLogicalScreenWithYUp) {
  struct Case {
    const char* name;
    WindowGeometry g;
    float wx, wy;
    float x, y;
    bool inside;
  };
  const WindowGeometry exact{540, 960, 540, 960, 540, 960};
  const WindowGeometry hidpi{540, 960, 1080, 1920, 540, 960};  // mouse in points, drawing in pixels
  const WindowGeometry wide{1000, 960, 1000, 960, 540, 960};   // bars of 230 left and right
  const WindowGeometry small{270, 480, 270, 480, 540, 960};    // half size
  // A point off the screen is clamped to the nearest edge and reported as outside. In wide, x 990
  // is 990 - 230 = 760 from the screen's left edge, beyond 540, so 540 is expected. In small the
  // scale is 0.5: y 120 is 240 logical units down, and 960 - 240 = 720.
  const Case cases[] = {
      {"top left corner", exact, 0, 0, 0, 960, true},
      {"bottom left", exact, 0, 959, 0, 1, true},
      {"centre", exact, 270, 480, 270, 480, true},
      {"hidpi centre", hidpi, 270, 480, 270, 480, true},
      {"hidpi point near top", hidpi, 10, 20, 10, 940, true},
      {"wide: left bar", wide, 100, 480, 0, 480, false},
      {"wide: screen left edge", wide, 230, 480, 0, 480, true},
      {"wide: right bar clamps", wide, 990, 100, 540, 860, false},
      {"half size", small, 135, 120, 270, 720, true},
      {"outside below", exact, 100, 2000, 100, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LogicalPoint p = WindowToLogical(c.wx, c.wy, c.g);
    EXPECT_FLOAT_EQ(p.position.x, c.x);
    EXPECT_FLOAT_EQ(p.position.y, c.y);
    EXPECT_EQ(p.inside, c.inside);
  }
}

TEST(WindowToLogicalTest, DegenerateGeometryIsNeverInside) {
  EXPECT_FALSE(WindowToLogical(10, 10, WindowGeometry{0, 0, 0, 0, 540, 960}).inside);
  EXPECT_FALSE(WindowToLogical(10, 10, WindowGeometry{540, 960, 540, 960, 0, 0}).inside);
}

}  // namespace
}  // namespace frontend
