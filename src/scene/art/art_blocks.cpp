// Theme 0, plain blocks: a brick-game look. Crisp bevelled teal blocks for
// every part of the snake, an amber block with a set-in stone for the food,
// on a dark night-blue field whose unlit cells show faintly.

#include "common/teme.h"
#include "scene/art/art_kit.h"
#include "scene/art/palette.h"

namespace art::kit {

namespace {

using palette::blocks::kTeal;
using palette::blocks::kTealDark;
using palette::blocks::kTealLight;
const Color kAmber = engine::Rgb(0xFFB020);
const Color kAmberLight = engine::Rgb(0xFFE7A0);
const Color kAmberDark = engine::Rgb(0x9A5A00);
const Color kField = engine::Rgb(0x0C1019);

Picture Block() {
  Picture p = UnitPicture();
  Bevel(p, {0, 0}, {0.9f, 0.9f}, 0.14f, kTealLight, kTeal, kTealDark);
  p.Rect({-0.17f, 0.17f}, {0.1f, 0.1f}, WithAlpha(kTealLight, 0.8f));
  return p;
}

Picture Food() {
  Picture p = UnitPicture();
  Bevel(p, {0, 0}, {0.9f, 0.9f}, 0.14f, kAmberLight, kAmber, kAmberDark);
  // The set-in stone: a bevel turned inside out, then a bright centre.
  Bevel(p, {0, 0}, {0.44f, 0.44f}, 0.09f, kAmberDark, engine::Rgb(0xFFF1C4), kAmberLight);
  return p;
}

}  // namespace

Picture BlocksBoard(Vec2 grid) {
  Picture p;
  p.size = {grid.x + 2 * kBoardFrame, grid.y + 2 * kBoardFrame};
  const float f = kBoardFrame;
  // A soft rim and a dashed edge: the board wraps round, so no wall.
  p.RoundRect({0, 0}, p.size, f, engine::Rgb(0x1E2533, 0.7f));
  p.Rect({0, 0}, {grid.x + f * 0.5f, grid.y + f * 0.5f}, engine::Rgb(0x070A10, 0.8f));
  p.Rect({0, 0}, grid, kField);
  DashedFrame(p, {grid.x + f, grid.y + f}, f * 0.3f, kBlockCell.x * 0.55f, kBlockCell.x * 0.45f,
              engine::Rgb(0x5A6B86));
  // Unlit cells.
  const int cols = CellCount(grid.x, kBlockCell.x), rows = CellCount(grid.y, kBlockCell.y);
  const float cx = grid.x / cols, cy = grid.y / rows;
  for (int i = 0; i < cols; ++i) {
    for (int j = 0; j < rows; ++j) {
      p.Rect({-grid.x / 2 + cx * (static_cast<float>(i) + 0.5f),
              -grid.y / 2 + cy * (static_cast<float>(j) + 0.5f)},
             {cx * 0.9f, cy * 0.9f}, engine::Rgb(0xFFFFFF, 0.035f));
    }
  }
  return p;
}

void RegisterBlocks(engine::Pictures& pictures) {
  pictures.Add(CellName(tema::kBlokovi, 0), [=] { return Resized(Block(), kBlockCell); });
  pictures.Add(CellName(tema::kBlokovi, 1), [=] { return Resized(Food(), kBlockCell); });

  // Background: night blue, with a scatter of faint blocks rising from the
  // bottom edge and thinning out (the top stays calm for the score).
  pictures.Add(tema::Slika(tema::kBlokovi, "background"), [] {
    Picture bg;
    bg.size = {5.625f, 10};
    VerticalGradient(bg, {0, 0}, bg.size, engine::Rgb(0x1B2436), engine::Rgb(0x0A0E17), 48);
    constexpr float kPitch = 0.3125f;  // 18 columns across the screen
    for (int row = 0; row < 6; ++row) {
      for (int col = 0; col < 18; ++col) {
        if (Hash01(col + 31 * row, 13) >= 0.8f - 0.14f * static_cast<float>(row)) continue;
        const float a = 0.04f + 0.06f * Hash01(col, row + 9);
        bg.Rect({-2.8125f + kPitch * (static_cast<float>(col) + 0.5f),
                 -5.0f + kPitch * (static_cast<float>(row) + 0.5f)},
                {kPitch * 0.86f, kPitch * 0.86f}, WithAlpha(kTeal, a));
      }
    }
    // A thin rule under the score.
    bg.Rect({0, 4.2f}, {5.2f, 0.015f}, WithAlpha(kTeal, 0.25f));
    return bg;
  });
}

}  // namespace art::kit
