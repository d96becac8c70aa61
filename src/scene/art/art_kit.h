#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pictures.h"
#include "scene/art/art.h"

// Drawing helpers shared by the art files: picture transforms, outlines of
// arcs and stars, colour arithmetic, pixel art, and the quarter-turn scheme
// that makes the 28 snake slots out of seven canonical pieces.

namespace art::kit {

using engine::Color;
using engine::Picture;
using engine::Vec2;

using CellSet = std::array<Picture, kCellSlots>;

// First child slot of each kind of cell picture (board slot order).
enum Slot : int {
  kStraightSlot = 0,    // right, left, up, down
  kBendSlot = 4,        // right-bottom, right-top, left-bottom, left-top
  kBulgeSlot = 8,       // as the straight pieces, with a swallowed food
  kBulgeBendSlot = 12,  // as the bends, with a swallowed food
  kHeadSlot = 16,       // facing right, left, up, down
  kHeadOpenSlot = 20,   // as the heads, food straight ahead
  kTailSlot = 24,       // travelling right, left, up, down
  kFoodSlot = 28,
  kSpecialSlot = 29,  // 29..38
};

// The seven canonical snake pieces, drawn in a unit cell (x and y in
// [-0.5, 0.5], y up). Every piece that joins a side meets it with the same
// band of body across the side's middle, so that any two neighbours join.
struct SnakePieces {
  Picture straight;   // travelling right: joins the left and right sides
  Picture bend;       // joins the right and bottom sides
  Picture bulge;      // straight, with a swallowed food
  Picture bulgeBend;  // bend, with a swallowed food
  Picture head;       // facing right: the neck joins the left side
  Picture headOpen;   // facing right with the mouth open
  Picture tail;       // travelling right: joins the body on its right side
};

// Unit-cell pictures for slots 0..27, made from the canonical pieces by
// quarter turns (a left piece is the right one turned half round).
void PlaceSnakePieces(const SnakePieces& pieces, CellSet& unitCells);

// Registers "t<theme>/cell/<slot>" for every slot, each unit picture scaled to
// `cell`.
void RegisterCells(engine::Pictures& pictures, int theme, const CellSet& unitCells, Vec2 cell);

// Name of a theme's cell picture.
std::string CellName(int theme, int slot);

// An empty picture whose frame is the unit cell.
Picture UnitPicture();

// The picture turned counter-clockwise by `quarterTurns` * 90 degrees about
// its centre; its size is swapped for odd turns.
Picture Rotated(const Picture& picture, int quarterTurns);

// The picture scaled from its own size to `size` (centre fixed). Radii and
// widths scale by the smaller factor.
Picture Resized(const Picture& picture, Vec2 size);

// Shapes of `src` appended to `dst`, shifted by `offset` and scaled by
// `scale`.
void Append(Picture& dst, const Picture& src, Vec2 offset = {}, float scale = 1);

// Outline of a band between radii `inner` and `outer` around `centre`, from
// angle `fromDeg` to `toDeg` (counter-clockwise, degrees).
std::vector<Vec2> ArcBand(Vec2 centre, float inner, float outer, float fromDeg, float toDeg,
                          int segments = 16);

// Outline of a star with `points` tips; the first tip points at `rotationDeg`.
std::vector<Vec2> Star(Vec2 centre, float outer, float inner, int points, float rotationDeg = 90);

// Outline of an ellipse.
std::vector<Vec2> Ellipse(Vec2 centre, Vec2 radii, int segments = 32);

// A polygon's points moved by `offset` and scaled about the origin.
std::vector<Vec2> Moved(std::vector<Vec2> points, Vec2 offset, float scale = 1);

// A repeatable pseudo-random number in [0, 1) for decoration placement.
float Hash01(int index, int salt);

// Colour arithmetic.
Color Mix(Color a, Color b, float t);
Color WithAlpha(Color c, float alpha);
Color Grey(float value, float alpha = 1);

// A bevelled rectangle of `size` at `at`: light top and left, dark bottom and
// right, flat face inset by `bevel`.
void Bevel(Picture& p, Vec2 at, Vec2 size, float bevel, Color light, Color face, Color dark);

// A dashed line round a rectangle of `size` centred on the origin: dashes of
// `dash` with gaps of `gap`, `thickness` wide and centred on the outline,
// laid out from the middle of each side (so every side's middle is a dash)
// with a square at each corner. Board plates draw their edge this way: the
// boards wrap round, and a solid frame would read as a wall.
void DashedFrame(Picture& p, Vec2 size, float thickness, float dash, float gap, Color color);

// Fills `size` at `centre` with a vertical gradient from `top` to `bottom`
// in `bands` steps. Each band reaches one band further down than it shows,
// under the next one, so no seam shows between them.
void VerticalGradient(Picture& p, Vec2 centre, Vec2 size, Color top, Color bottom, int bands);

// Pixel art: `rows` from the top down, one character per pixel; '.' or ' '
// leaves a pixel out, any other character is drawn as a square of `pitch`
// less `gap` in the colour `ink` gives it. The first pixel of the top row is
// centred at `topLeft`.
template <class Ink>
void PixelArt(Picture& p, const std::vector<std::string_view>& rows, Vec2 topLeft, float pitch,
              float gap, Ink ink) {
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const char ch = rows[r][c];
      if (ch == '.' || ch == ' ') continue;
      const Vec2 at{topLeft.x + static_cast<float>(c) * pitch,
                    topLeft.y - static_cast<float>(r) * pitch};
      p.Rect(at, {pitch - gap, pitch - gap}, ink(ch));
    }
  }
}

// A smooth, tube-shaped snake: concentric bands (outer first) that run along
// the middle of every cell, with round bends, a round bulge, a rounded head
// with eyes and a tapering tail.
struct TubeStyle {
  std::vector<float> widths;  // band widths across the body, outer first
  std::vector<Color> body;    // band colours of body pieces
  std::vector<Color> head;    // band colours of heads
  std::vector<Color> tail;    // band colours of tail ends
  float bulge = 0.1f;         // how much wider the bulge is than each band (per side)
  Color eyeWhite;
  Color pupil;
  Color mouth;
  Color tongue;
};

SnakePieces TubeSnake(const TubeStyle& style);

// What each theme's art file registers (RegisterAll calls them all).
void RegisterBlocks(engine::Pictures& pictures);    // art_blocks.cpp
void RegisterClassic(engine::Pictures& pictures);   // art_classic.cpp
void RegisterSteroids(engine::Pictures& pictures);  // art_steroids.cpp
void RegisterExpert(engine::Pictures& pictures);    // art_expert.cpp
void RegisterDigits(engine::Pictures& pictures);    // art_digits.cpp
void RegisterHud(engine::Pictures& pictures);       // art_hud.cpp

void RegisterStates(engine::Pictures& pictures);  // art_states.cpp

// A seven-segment digit (0.30 x 0.50) with pointed segments `thickness`
// thick, slanted by `skew`; unlit segments drawn in `unlit` unless it is clear.
Picture SegmentDigit(int d, Color lit, Color unlit, float thickness = 0.058f, float skew = 0.05f);
// A digit of the block font: 3 x 5 bevelled teal blocks (0.30 x 0.50).
Picture BlockDigit(int d);

// Board plates: a grid of `grid` world units plus kBoardFrame on each side.
Picture BlocksBoard(Vec2 grid);
Picture ClassicBoard(Vec2 grid);
Picture SteroidsBoard(Vec2 grid);
Picture ExpertBoard(Vec2 grid);

// Number of whole cells of `pitch` that best fill `length` (at least one).
int CellCount(float length, float pitch);

}  // namespace art::kit
