// Theme 2, "steroids": a neon arcade look. A glowing lime tube snake on a
// deep violet night, and three foods that differ in shape and colour and grow
// in worth: a pink berry (5), a gold star (8) and a cyan gem (10).

#include <cmath>

#include "common/teme.h"
#include "scene/art/art_kit.h"
#include "scene/art/palette.h"

namespace art::kit {

namespace {

constexpr int kTheme = 2;

const Color kLime = engine::Rgb(0x66F03C);
const Color kLimeDeep = engine::Rgb(0x0B4A1C);
const Color kLimeCore = engine::Rgb(0xE4FFC9, 0.9f);
const Color kPink = engine::Rgb(0xFF3E9A);
const Color kGold = engine::Rgb(0xFFD23A);
using palette::neon::kCyan;
using palette::neon::kMagenta;

// A soft halo in the food's colour, brighter towards the middle.
void Glow(Picture& p, Color c) {
  p.Circle({0, 0}, 0.5f, WithAlpha(c, 0.1f));
  p.Circle({0, 0}, 0.45f, WithAlpha(c, 0.16f));
}

TubeStyle SnakeStyle() {
  TubeStyle s;
  s.widths = {0.96f, 0.8f, 0.66f, 0.56f, 0.16f};
  s.body = {WithAlpha(kLime, 0.14f), WithAlpha(kLime, 0.22f), kLimeDeep, kLime, kLimeCore};
  s.head = {WithAlpha(kLime, 0.14f), WithAlpha(kLime, 0.22f), kLimeDeep, engine::Rgb(0xC6FF6A),
            kLimeCore};
  s.tail = s.body;
  s.bulge = 0.1f;
  s.eyeWhite = engine::Rgb(0xFFFFFF);
  s.pupil = engine::Rgb(0x120A2A);
  s.mouth = engine::Rgb(0x3A0620);
  s.tongue = kPink;
  return s;
}

// Food of the first kind: a round berry with a leaf.
Picture Berry() {
  Picture p = UnitPicture();
  Glow(p, kPink);
  p.Circle({0, -0.07f}, 0.41f, engine::Rgb(0x6E0836));
  p.Circle({0, -0.07f}, 0.355f, kPink);
  p.Circle({0.08f, -0.14f}, 0.25f, engine::Rgb(0xE22482));
  p.Circle({-0.12f, 0.05f}, 0.1f, engine::Rgb(0xFFD6EA));
  p.Circle({0.11f, -0.23f}, 0.045f, engine::Rgb(0xFF9BCB));
  p.Line({0, 0.24f}, {0.05f, 0.42f}, 0.065f, engine::Rgb(0x1F5A14));
  p.Polygon({{0.04f, 0.36f}, {0.2f, 0.47f}, {0.42f, 0.45f}, {0.25f, 0.32f}}, engine::Rgb(0x4BD12E));
  return p;
}

// Food of the second kind: a bevelled five-point star.
Picture GoldStar() {
  Picture p = UnitPicture();
  Glow(p, kGold);
  p.Polygon(Star({0, -0.03f}, 0.5f, 0.25f, 5), engine::Rgb(0x7A3E00));
  const std::vector<Vec2> star = Star({0, -0.03f}, 0.42f, 0.2f, 5);
  p.Polygon(star, kGold);
  // Each tip's right half in a deeper gold gives the star its facets.
  for (size_t i = 0; i < star.size(); i += 2) {
    const Vec2 next = star[(i + star.size() - 1) % star.size()];
    p.Polygon({{0, -0.03f}, star[i], next}, engine::Rgb(0xF09A12));
  }
  p.Circle({-0.07f, 0.07f}, 0.05f, engine::Rgb(0xFFF6C8));
  return p;
}

// Food of the third kind: a cut gem with a sparkle.
Picture Gem() {
  Picture p = UnitPicture();
  Glow(p, kCyan);
  const std::vector<Vec2> outline{
      {-0.25f, 0.36f}, {0.25f, 0.36f}, {0.48f, 0.11f}, {0, -0.47f}, {-0.48f, 0.11f}};
  p.Polygon(outline, engine::Rgb(0x08416A));
  const std::vector<Vec2> body{
      {-0.215f, 0.305f}, {0.215f, 0.305f}, {0.405f, 0.1f}, {0, -0.385f}, {-0.405f, 0.1f}};
  p.Polygon(body, kCyan);
  // Crown facets light, pavilion facets deep.
  p.Polygon({{-0.215f, 0.305f}, {0.215f, 0.305f}, {0.11f, 0.1f}, {-0.11f, 0.1f}},
            engine::Rgb(0xC8F8FF));
  p.Polygon({{-0.405f, 0.1f}, {-0.11f, 0.1f}, {0, -0.385f}}, engine::Rgb(0x17A9DE));
  p.Polygon({{0.405f, 0.1f}, {0.11f, 0.1f}, {0, -0.385f}}, engine::Rgb(0x0E7FB8));
  // A four-point sparkle at the top right.
  p.Polygon(Star({0.32f, 0.32f}, 0.16f, 0.04f, 4), engine::Rgb(0xFFFFFF));
  return p;
}

}  // namespace

Picture SteroidsBoard(Vec2 grid) {
  Picture p;
  p.size = {grid.x + 2 * kBoardFrame, grid.y + 2 * kBoardFrame};
  const float f = kBoardFrame;
  // A soft glow and dashed neon edges: the board wraps round, so no wall.
  p.RoundRect({0, 0}, p.size, f * 1.6f, WithAlpha(kMagenta, 0.18f));
  p.RoundRect({0, 0}, {p.size.x - f * 0.3f, p.size.y - f * 0.3f}, f * 1.3f,
              engine::Rgb(0x2A0E4E, 0.85f));
  p.Rect({0, 0}, grid, engine::Rgb(0x0B0A26));
  DashedFrame(p, {grid.x + f, grid.y + f}, f * 0.32f, kWideCell.x * 0.6f, kWideCell.x * 0.4f,
              kMagenta);
  DashedFrame(p, {grid.x + f * 0.3f, grid.y + f * 0.3f}, f * 0.12f, kWideCell.x * 0.6f,
              kWideCell.x * 0.4f, WithAlpha(kCyan, 0.8f));
  // Faint grid lines between the cells.
  const int cols = CellCount(grid.x, kWideCell.x), rows = CellCount(grid.y, kWideCell.y);
  const Color line = engine::Rgb(0x3B2A7A, 0.55f);
  for (int i = 1; i < cols; ++i) {
    const float x = -grid.x / 2 + grid.x * static_cast<float>(i) / cols;
    p.Rect({x, 0}, {0.012f, grid.y}, line);
  }
  for (int j = 1; j < rows; ++j) {
    const float y = -grid.y / 2 + grid.y * static_cast<float>(j) / rows;
    p.Rect({0, y}, {grid.x, 0.012f}, line);
  }
  return p;
}

void RegisterSteroids(engine::Pictures& pictures) {
  CellSet cells;
  PlaceSnakePieces(TubeSnake(SnakeStyle()), cells);
  cells[kFoodSlot] = Berry();
  // Slots 29 and 30 hold the second and third food kinds; 31..38 are never
  // shown on this board and repeat them.
  for (int s = kSpecialSlot; s < kCellSlots; ++s) {
    cells[s] = (s - kSpecialSlot) % 2 == 0 ? GoldStar() : Gem();
  }
  RegisterCells(pictures, kTheme, cells, kWideCell);

  // Background: a violet night sky over a neon grid floor.
  pictures.Add(tema::Slika(tema::kTriHrane, "background"), [] {
    Picture bg;
    bg.size = {5.625f, 10};
    VerticalGradient(bg, {0, 0}, bg.size, engine::Rgb(0x1C0A44), engine::Rgb(0x04061A), 48);
    for (int i = 0; i < 40; ++i) {
      const Vec2 at{-2.7f + 5.4f * Hash01(i, 1), -1.3f + 6.1f * Hash01(i, 2)};
      const float k = static_cast<float>(i % 3);
      bg.Circle(at, 0.008f + 0.006f * k, engine::Rgb(0xFFFFFF, 0.3f + 0.15f * k));
    }
    // Horizon glow and the floor's perspective lines.
    const float horizon = -1.6f;
    bg.Rect({0, horizon - 0.6f}, {5.625f, 1.2f}, WithAlpha(kMagenta, 0.07f));
    bg.Rect({0, horizon}, {5.625f, 0.05f}, WithAlpha(kMagenta, 0.7f));
    bg.Rect({0, horizon}, {5.625f, 0.14f}, WithAlpha(kMagenta, 0.15f));
    constexpr float kFloorBottom = -4.97f, kSide = 2.79f;
    for (int i = -8; i <= 8; ++i) {
      const Vec2 top{static_cast<float>(i) * 0.22f, horizon};
      Vec2 end{static_cast<float>(i) * 1.2f, kFloorBottom};
      if (std::fabs(end.x) > kSide) {
        const float t = (kSide - std::fabs(top.x)) / (std::fabs(end.x) - std::fabs(top.x));
        end = {top.x + (end.x - top.x) * t, top.y + (end.y - top.y) * t};
      }
      bg.Line(top, end, 0.02f, WithAlpha(kMagenta, 0.28f));
    }
    float y = horizon - 0.12f;
    for (float step = 0.12f; y > -5.0f; step *= 1.35f, y -= step) {
      bg.Rect({0, y}, {5.625f, 0.018f}, WithAlpha(kMagenta, 0.25f));
    }
    return bg;
  });
}

}  // namespace art::kit
