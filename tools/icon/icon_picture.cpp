#include "tools/icon/icon_picture.h"

#include <array>
#include <string>

#include "scene/art/art.h"
#include "scene/art/art_kit.h"
#include "scene/art/palette.h"

namespace icon {

namespace {

using engine::Rgb;
using engine::Vec2;

// The theme whose cells the icon shows: the neon one reads best small.
constexpr int kTheme = 2;
// Cell pitch on the icon, and the board of 3 x 3 cells it makes. A quarter of
// the icon puts the cells' edges on whole pixels at every size that is a
// multiple of 8, so that neighbouring cells meet without a hairline seam.
constexpr float kPitch = 0.25f;
constexpr int kSide = 3;
// The tile's colours: its rim and its face.
constexpr engine::Color kRim = Rgb(0x2A0E5C);
constexpr engine::Color kFace = Rgb(0x1C0A44);
// The icon's scale on a maskable one: its board's corners stay inside the
// circle of 0.8 across.
constexpr float kMaskableScale = 0.68f;

struct Cell {
  int x, y;  // column from the left, row from the bottom
  int slot;  // the theme's cell slot (docs/art.md)
};

// Tail at the top left, an S down the board, the open head facing the berry.
constexpr std::array<Cell, 9> kSnake{{
    {0, 2, art::kit::kTailSlot + 0},      // tail end travelling right
    {1, 2, art::kit::kStraightSlot + 0},  // right
    {2, 2, art::kit::kBendSlot + 2},      // joins left and bottom
    {2, 1, art::kit::kBendSlot + 3},      // joins left and top
    {1, 1, art::kit::kBulgeSlot + 1},     // left, with a swallowed berry
    {0, 1, art::kit::kBendSlot + 0},      // joins right and bottom
    {0, 0, art::kit::kBendSlot + 1},      // joins right and top
    {1, 0, art::kit::kHeadOpenSlot + 0},  // facing right, food ahead
    {2, 0, art::kit::kFoodSlot},
}};

}  // namespace

engine::Picture MakeIcon() {
  engine::Pictures pictures;
  art::RegisterAll(pictures);

  engine::Picture icon;
  icon.size = {1, 1};
  const float board = kPitch * kSide;
  icon.RoundRect({0, 0}, {0.96f, 0.96f}, 0.2f, kRim);
  icon.RoundRect({0, 0}, {0.9f, 0.9f}, 0.17f, kFace);
  icon.RoundRect({0, 0}, {board + 0.07f, board + 0.07f}, 0.1f, art::palette::neon::kMagenta);
  icon.RoundRect({0, 0}, {board + 0.03f, board + 0.03f}, 0.08f, Rgb(0x0B0A26));
  for (const Cell& c : kSnake) {
    const engine::Picture* cell = pictures.Get(art::kit::CellName(kTheme, c.slot));
    if (!cell) continue;
    const Vec2 at{(c.x - (kSide - 1) / 2.0f) * kPitch, (c.y - (kSide - 1) / 2.0f) * kPitch};
    art::kit::Append(icon, *cell, at, kPitch / cell->size.x);
  }
  return icon;
}

engine::Picture MakeMaskableIcon() {
  engine::Picture icon;
  icon.size = {1, 1};
  icon.RoundRect({0, 0}, {1, 1}, 0, kFace);
  art::kit::Append(icon, MakeIcon(), {0, 0}, kMaskableScale);
  return icon;
}

}  // namespace icon
