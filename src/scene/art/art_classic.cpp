// Theme 1, the classic board: a handheld LCD. Every piece is pixel art on a
// grid of 5 x 5 LCD pixels per cell, drawn in dark ink with a hairline gap
// between pixels, over a pale grey-green screen whose unlit pixels show
// faintly. The pixel grid is the same in every cell, so pieces join.

#include <string_view>

#include "common/teme.h"
#include "scene/art/art_kit.h"
#include "scene/art/palette.h"

namespace art::kit {

namespace {

constexpr int kTheme = 1;
constexpr int kPixels = 5;                // LCD pixels per cell side
constexpr float kPitch = 1.0f / kPixels;  // in the unit cell
constexpr float kGap = 0.045f;            // unlit hairline between pixels
constexpr Vec2 kTopLeft{-0.5f + kPitch / 2, 0.5f - kPitch / 2};

using palette::classic::kInk;
using palette::classic::kInkRgb;
using palette::classic::kLcd;
const Color kGhost = engine::Rgb(kInkRgb, 0.055f);
const Color kBezel = engine::Rgb(0x39413A);

using Rows = std::vector<std::string_view>;

// A 7 x 7 pixel HUD label, 0.245 x 0.245.
constexpr float kIconPitch = 0.035f;
Picture HudIcon(const Rows& rows) {
  Picture p;
  p.size = {7 * kIconPitch, 7 * kIconPitch};
  PixelArt(p, rows, {-3 * kIconPitch, 3 * kIconPitch}, kIconPitch, kIconPitch * kGap * 2,
           [](char) { return kInk; });
  return p;
}

Picture Cell(const Rows& rows) {
  Picture p = UnitPicture();
  PixelArt(p, rows, kTopLeft, kPitch, kGap, [](char) { return kInk; });
  return p;
}

// The pixel art keeps one row per line, as it looks.
// clang-format off
SnakePieces Snake() {
  SnakePieces s;
  s.straight = Cell({".....",
                     "XXXXX",
                     "XX.XX",
                     "XXXXX",
                     "....."});
  s.bend = Cell({".....",
                 "..XXX",
                 ".X.XX",
                 ".XXXX",
                 ".XXX."});
  s.bulge = Cell({".XXX.",
                  "XXXXX",
                  "XXXXX",
                  "XXXXX",
                  ".XXX."});
  // The swallowed food swells the bend towards its outer sides.
  s.bulgeBend = Cell({".XX..",
                      "XXXXX",
                      "XXXXX",
                      ".XXXX",
                      ".XXX."});
  s.head = Cell({".XX..",
                 "XX.X.",
                 "XXXXX",
                 "XX.X.",
                 ".XX.."});
  s.headOpen = Cell({".XXXX",
                     "XX.X.",
                     "XXX..",
                     "XX.X.",
                     ".XXXX"});
  s.tail = Cell({".....",
                 "...XX",
                 ".XXXX",
                 "...XX",
                 "....."});
  return s;
}
// clang-format on

// The five two-cell specials, 10 x 5 LCD pixels each: cherries, beetle,
// fish, bird and heart, five silhouettes that tell apart at a glance.
// clang-format off
const Rows kSpecials[5] = {
    {"....XXX...",
     "...X...X..",
     ".XX...XXX.",
     "XXXX.XXXXX",
     ".XX...XXX."},
    {"X.X....X.X",
     ".XXXXXXXX.",
     "XX.XXXX.XX",
     ".XXXXXXXX.",
     "X.X....X.X"},
    {"...XXX....",
     ".XXXXXX..X",
     "X.XXXXXXXX",
     ".XXXXXX..X",
     "...XXX...."},
    {"X........X",
     "XX..XX..XX",
     ".XXXXXXXX.",
     "..XX..XX..",
     "....XX...."},
    {".XXX..XXX.",
     "XX.XXXXXXX",
     ".XXXXXXXX.",
     "...XXXX...",
     "....XX...."},
};
// clang-format on

// One half (0 left, 1 right) of special `kind` as a cell.
Picture SpecialHalf(int kind, int half) {
  Rows rows;
  for (std::string_view r : kSpecials[kind]) rows.push_back(r.substr(half * kPixels, kPixels));
  return Cell(rows);
}

Picture Indicator(int kind) {
  Picture p;
  p.size = {0.6f, 0.35f};
  constexpr float pitch = 0.058f;
  PixelArt(p, kSpecials[kind], {-4.5f * pitch, 2 * pitch}, pitch, pitch * 0.2f,
           [](char) { return kInk; });
  return p;
}

}  // namespace

Picture ClassicBoard(Vec2 grid) {
  Picture p;
  p.size = {grid.x + 2 * kBoardFrame, grid.y + 2 * kBoardFrame};
  const float f = kBoardFrame;
  // A light bezel with a dashed ink edge: the board wraps round, so no wall.
  p.RoundRect({0, 0}, p.size, f * 1.2f, WithAlpha(kBezel, 0.35f));
  p.Rect({0, 0}, grid, kLcd);
  DashedFrame(p, {grid.x + f, grid.y + f}, f * 0.35f, kClassicCell.x * 0.6f, kClassicCell.x * 0.4f,
              kInk);
  // A soft shade along the top and left inner edges, as of a recessed screen.
  for (int i = 0; i < 4; ++i) {
    const float d = f * 0.25f * static_cast<float>(i + 1);
    p.Rect({0, grid.y / 2 - d / 2}, {grid.x, d}, engine::Rgb(kInkRgb, 0.035f));
    p.Rect({-grid.x / 2 + d / 2, 0}, {d, grid.y}, engine::Rgb(kInkRgb, 0.03f));
  }
  // Every unlit LCD pixel of the grid, faintly.
  const int cols = CellCount(grid.x, kClassicCell.x) * kPixels;
  const int rows = CellCount(grid.y, kClassicCell.y) * kPixels;
  const float px = grid.x / cols, py = grid.y / rows;
  for (int i = 0; i < cols; ++i) {
    for (int j = 0; j < rows; ++j) {
      p.Rect({-grid.x / 2 + px * (static_cast<float>(i) + 0.5f),
              -grid.y / 2 + py * (static_cast<float>(j) + 0.5f)},
             {px * (1 - kGap), py * (1 - kGap)}, kGhost);
    }
  }
  return p;
}

void RegisterClassic(engine::Pictures& pictures) {
  CellSet cells;
  PlaceSnakePieces(Snake(), cells);
  // clang-format off
  cells[kFoodSlot] = Cell({"..X..",
                           ".XXX.",
                           "XX.XX",
                           ".XXX.",
                           "..X.."});
  // clang-format on
  for (int k = 0; k < 5; ++k) {
    cells[kSpecialSlot + 2 * k] = SpecialHalf(k, 0);
    cells[kSpecialSlot + 2 * k + 1] = SpecialHalf(k, 1);
    pictures.Add(tema::Slika(tema::kKlasicna, "indicator/" + std::to_string(k)),
                 [=] { return Indicator(k); });
  }
  RegisterCells(pictures, kTheme, cells, kClassicCell);

  // HUD labels in LCD pixels: a cup before the score, an hourglass before the
  // special food's counter of steps.
  // clang-format off
  pictures.Add(tema::Slika(tema::kKlasicna, "icon/score"), [=] { return HudIcon({"XXXXXXX",
                                                                    "XXXXXXX",
                                                                    "X.XXX.X",
                                                                    ".XXXXX.",
                                                                    "..XXX..",
                                                                    "...X...",
                                                                    "..XXX.."}); });
  pictures.Add(tema::Slika(tema::kKlasicna, "icon/timer"), [=] { return HudIcon({"XXXXXXX",
                                                                    ".X...X.",
                                                                    "..XXX..",
                                                                    "...X...",
                                                                    "..X.X..",
                                                                    ".X.X.X.",
                                                                    "XXXXXXX"}); });
  // clang-format on

  // Background: the device's pale screen, lit a little brighter at the top.
  pictures.Add(tema::Slika(tema::kKlasicna, "background"), [] {
    Picture bg;
    bg.size = {5.625f, 10};
    VerticalGradient(bg, {0, 0}, bg.size, engine::Rgb(0xD5DCC6), engine::Rgb(0xB4BF9F), 48);
    // Printed hairlines framing the play area, as on a handheld's face.
    const Color print = engine::Rgb(0x39413A, 0.35f);
    // Above the HUD row, clear of the buttons and digits in it.
    bg.Rect({0, 4.965f}, {5.2f, 0.02f}, print);
    bg.Rect({0, 4.935f}, {5.2f, 0.008f}, print);
    bg.Rect({0, -4.72f}, {5.2f, 0.02f}, print);
    bg.Rect({0, -4.66f}, {5.2f, 0.008f}, print);
    return bg;
  });
}

}  // namespace art::kit
