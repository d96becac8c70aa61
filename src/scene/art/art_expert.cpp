// Theme 3, the coloured board: a clean "sticker" look on pale paper. Body
// pieces and the food are drawn in white and greys, so that the board's tint
// (one of the ten food colours) colours them, with a near-black outline that
// keeps light and dark colours alike visible on the paper. The head, the tail
// end and the five effect specials are drawn in their own colours (the board
// tints them white).

#include <cmath>

#include "common/teme.h"
#include "scene/art/art_kit.h"
#include "scene/art/palette.h"

namespace art {

// Started from the Okabe-Ito palette and moved apart in lightness and hue
// until every pair stays far apart also with deuteranopia, protanopia and
// tritanopia, and every colour stands off the board's paper (docs/art.md has
// the measured distances).
std::array<engine::Color, 11> ExpertColours() {
  return {engine::Rgb(0xDF741B),   // 0 orange
          engine::Rgb(0x78CDE8),   // 1 sky blue
          engine::Rgb(0x1F7F6A),   // 2 teal green
          engine::Rgb(0xFFDB22),   // 3 golden yellow
          engine::Rgb(0x3A2CE3),   // 4 ultramarine
          engine::Rgb(0xA5452A),   // 5 brick
          engine::Rgb(0x9D78A7),   // 6 lavender
          engine::Rgb(0xB5CF95),   // 7 sage
          engine::Rgb(0x4C0468),   // 8 plum
          engine::Rgb(0x640C03),   // 9 maroon
          engine::Rgb(0xFFFFFF)};  // 10 neutral: a picture keeps its own colours
}

}  // namespace art

namespace art::kit {

namespace {

constexpr int kTheme = 3;

using palette::paper::kInk;
using palette::paper::kSlate;
const Color kSlateLight = engine::Rgb(0x69758C);
const Color kWhite = engine::Rgb(0xFFFFFF);

// The five specials: faster, slower, longer, random, shorter.
const Color kSpecialTiles[5] = {engine::Rgb(0xFF7A1A), engine::Rgb(0x2F80ED), engine::Rgb(0x1FAF5A),
                                engine::Rgb(0x9B51E0), engine::Rgb(0xE5334B)};

TubeStyle SnakeStyle() {
  TubeStyle s;
  s.widths = {0.66f, 0.52f, 0.16f};
  s.body = {Grey(0.2f), Grey(0.86f), Grey(1.0f)};
  s.head = {kInk, kSlate, kSlateLight};
  s.tail = s.head;
  s.bulge = 0.1f;
  s.eyeWhite = kWhite;
  s.pupil = kInk;
  s.mouth = engine::Rgb(0x5A0E1E);
  s.tongue = engine::Rgb(0xF0506E);
  return s;
}

// The food, before tinting: a glossy ball.
Picture Ball() {
  Picture p = UnitPicture();
  p.Circle({0, 0}, 0.42f, Grey(0.2f));
  p.Circle({0, 0}, 0.355f, Grey(0.7f));
  p.Circle({-0.035f, 0.035f}, 0.3f, Grey(0.9f));
  p.Circle({-0.12f, 0.12f}, 0.1f, Grey(1.0f));
  return p;
}

// A thick ">" whose back is at x = `back`, `h` high each side of the middle.
std::vector<Vec2> Chevron(float back, float h, float arm) {
  return {{back, h},        {back + arm, h}, {back + arm + h, 0},
          {back + arm, -h}, {back, -h},      {back + h, 0}};
}

// Icons in a frame of +-0.3 around the origin, drawn in `c`.
void IconFaster(Picture& p, Vec2 at, float k, Color c) {
  p.Polygon(Moved(Chevron(-0.27f, 0.2f, 0.11f), at, k), c);
  p.Polygon(Moved(Chevron(-0.04f, 0.2f, 0.11f), at, k), c);
}

void IconSlower(Picture& p, Vec2 at, float k, Color c, Color tile) {
  // A snail: a spiral shell on a long foot, its head raised with two feelers.
  const auto P = [&](float x, float y) { return Vec2{at.x + x * k, at.y + y * k}; };
  p.RoundRect(P(0.01f, -0.18f), {0.58f * k, 0.11f * k}, 0.055f * k, c);
  p.RoundRect(P(-0.235f, -0.09f), {0.11f * k, 0.28f * k}, 0.055f * k, c);
  p.Line(P(-0.25f, 0.0f), P(-0.31f, 0.16f), 0.045f * k, c);
  p.Line(P(-0.22f, 0.0f), P(-0.17f, 0.17f), 0.045f * k, c);
  p.Circle(P(-0.31f, 0.17f), 0.04f * k, c);
  p.Circle(P(-0.17f, 0.18f), 0.04f * k, c);
  p.Circle(P(0.07f, 0.02f), 0.2f * k, c);
  p.Ring(P(0.07f, 0.02f), 0.135f * k, 0.04f * k, tile);
  p.Circle(P(0.07f, 0.02f), 0.045f * k, tile);
}

void IconLonger(Picture& p, Vec2 at, float k, Color c) {
  p.RoundRect(at, {0.52f * k, 0.14f * k}, 0.03f * k, c);
  p.RoundRect(at, {0.14f * k, 0.52f * k}, 0.03f * k, c);
}

void IconRandom(Picture& p, Vec2 at, float k, Color c) {
  const Vec2 hook{at.x, at.y + 0.09f * k};
  p.Polygon(ArcBand(hook, 0.09f * k, 0.19f * k, -75, 195, 20), c);
  p.Rect({at.x + 0.02f * k, at.y - 0.09f * k}, {0.1f * k, 0.12f * k}, c);
  p.Circle({at.x + 0.02f * k, at.y - 0.24f * k}, 0.065f * k, c);
}

void IconShorter(Picture& p, Vec2 at, float k, Color c) {
  p.RoundRect(at, {0.52f * k, 0.14f * k}, 0.03f * k, c);
}

void Icon(Picture& p, int kind, Vec2 at, float k, Color c, Color tile) {
  switch (kind) {
    case 0:
      IconFaster(p, at, k, c);
      break;
    case 1:
      IconSlower(p, at, k, c, tile);
      break;
    case 2:
      IconLonger(p, at, k, c);
      break;
    case 3:
      IconRandom(p, at, k, c);
      break;
    default:
      IconShorter(p, at, k, c);
      break;
  }
}

// A special: a rounded tile in the kind's colour with its white icon.
Picture SpecialTile(int kind) {
  Picture p = UnitPicture();
  const Color tile = kSpecialTiles[kind];
  p.RoundRect({0, 0}, {0.9f, 0.9f}, 0.2f, kInk);
  p.RoundRect({0, 0}, {0.78f, 0.78f}, 0.14f, tile);
  p.RoundRect({0, 0.14f}, {0.68f, 0.36f}, 0.12f, Mix(tile, kWhite, 0.22f));
  p.RoundRect({0, -0.02f}, {0.78f, 0.6f}, 0.14f, tile);
  Icon(p, kind, {0.025f, -0.025f}, 1.0f, WithAlpha(kInk, 0.45f), tile);
  Icon(p, kind, {0, 0}, 1.0f, kWhite, tile);
  return p;
}

// Indicator: a pill in the kind's colour with the icon.
Picture Indicator(int kind) {
  Picture p;
  p.size = {0.6f, 0.35f};
  const Color tile = kSpecialTiles[kind];
  p.RoundRect({0, 0}, {0.6f, 0.35f}, 0.175f, kInk);
  p.RoundRect({0, 0}, {0.54f, 0.29f}, 0.145f, tile);
  p.RoundRect({0, 0.05f}, {0.46f, 0.12f}, 0.06f, Mix(tile, kWhite, 0.22f));
  Icon(p, kind, {0.012f, -0.012f}, 0.5f, WithAlpha(kInk, 0.45f), tile);
  Icon(p, kind, {0, 0}, 0.5f, kWhite, tile);
  return p;
}

}  // namespace

Picture ExpertBoard(Vec2 grid) {
  Picture p;
  p.size = {grid.x + 2 * kBoardFrame, grid.y + 2 * kBoardFrame};
  const float f = kBoardFrame;
  // Paper on a soft slate shadow, edged with a dashed ink line (a line to cut
  // along): the board wraps round, so no wall.
  p.RoundRect({0, 0}, p.size, f * 1.4f, WithAlpha(kSlate, 0.22f));
  p.Rect({0, 0}, {grid.x + f * 0.5f, grid.y + f * 0.5f}, engine::Rgb(0xF4F1EA));
  DashedFrame(p, {grid.x + f * 1.1f, grid.y + f * 1.1f}, f * 0.3f, kWideCell.x * 0.55f,
              kWideCell.x * 0.45f, kInk);
  // A dot at every cell corner: paper for the snake to wind over.
  const int cols = CellCount(grid.x, kWideCell.x), rows = CellCount(grid.y, kWideCell.y);
  const Color dot = engine::Rgb(0xC9C4B8);
  for (int i = 1; i < cols; ++i) {
    for (int j = 1; j < rows; ++j) {
      const Vec2 at{-grid.x / 2 + grid.x * static_cast<float>(i) / cols,
                    -grid.y / 2 + grid.y * static_cast<float>(j) / rows};
      p.Circle(at, 0.016f, dot);
    }
  }
  return p;
}

void RegisterExpert(engine::Pictures& pictures) {
  // The effect's pop-up: a white sticker with an ink edge, 1.3 x 0.42.
  Picture popup;
  popup.size = {1.3f, 0.42f};
  popup.RoundRect({0.012f, -0.02f}, {1.27f, 0.37f}, 0.18f, engine::Rgb(0x000000, 0.18f));
  popup.RoundRect({0, 0.01f}, {1.27f, 0.37f}, 0.18f, kInk);
  popup.RoundRect({0, 0.01f}, {1.21f, 0.31f}, 0.15f, kWhite);
  pictures.Add(tema::Slika(kTheme, "popup"), std::move(popup));
  CellSet cells;
  PlaceSnakePieces(TubeSnake(SnakeStyle()), cells);
  cells[kFoodSlot] = Ball();
  // Slots 29..33 are the five one-cell specials; 34..38 are never shown on
  // this board and repeat them.
  for (int s = kSpecialSlot; s < kCellSlots; ++s) cells[s] = SpecialTile((s - kSpecialSlot) % 5);
  RegisterCells(pictures, kTheme, cells, kWideCell);
  for (int k = 0; k < 5; ++k)
    pictures.Add(tema::Slika(tema::kBoje, "indicator/" + std::to_string(k)),
                 [=] { return Indicator(k); });

  // Background: soft daylight with large faint dots in the food colours.
  pictures.Add(tema::Slika(tema::kBoje, "background"), [] {
    Picture bg;
    bg.size = {5.625f, 10};
    VerticalGradient(bg, {0, 0}, bg.size, engine::Rgb(0xF3F5F9), engine::Rgb(0xD5DBE6), 48);
    const std::array<Color, 11> colours = ExpertColours();
    for (int i = 0; i < 22; ++i) {
      const float r = 0.12f + 0.32f * Hash01(i, 7);
      const Vec2 at{(-2.81f + r) + (5.62f - 2 * r) * Hash01(i, 3),
                    (-4.99f + r) + (9.98f - 2 * r) * Hash01(i, 5)};
      bg.Circle(at, r, WithAlpha(colours[i % 10], 0.12f));
    }
    return bg;
  });
}

}  // namespace art::kit
