// Seven-segment digits, 0.30 x 0.50: dark LCD segments with faint unlit ones
// for the classic theme, and a block font of 3 x 5 bevelled blocks for the
// plain-block theme (each block lights with the segments that pass it).

#include <array>
#include <string>

#include "scene/art/art_kit.h"
#include "scene/art/palette.h"

namespace art::kit {

namespace {

constexpr Vec2 kDigitSize{0.30f, 0.50f};

// Segments a (top), b (top right), c (bottom right), d (bottom), e (bottom
// left), f (top left), g (middle), as bits 0..6.
constexpr std::array<unsigned, 10> kSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                             0x6D, 0x7D, 0x07, 0x7F, 0x6F};
constexpr unsigned A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64;

// A segment from `from` to `to` (horizontal or vertical) with pointed ends,
// `t` thick, slanted by `skew` (x moves by skew * y).
std::vector<Vec2> Segment(Vec2 from, Vec2 to, float t, float skew) {
  const float h = t / 2;
  std::vector<Vec2> pts;
  if (from.y == to.y) {
    pts = {{from.x, from.y}, {from.x + h, from.y + h}, {to.x - h, to.y + h},
           {to.x, to.y},     {to.x - h, to.y - h},     {from.x + h, from.y - h}};
  } else {
    // Vertical segments run downwards.
    pts = {{from.x, from.y}, {from.x + h, from.y - h}, {to.x + h, to.y + h},
           {to.x, to.y},     {to.x - h, to.y + h},     {from.x - h, from.y - h}};
  }
  for (Vec2& p : pts) p.x += skew * p.y;
  return pts;
}

}  // namespace

Picture SegmentDigit(int d, Color lit, Color unlit, float thickness, float skew) {
  Picture p;
  p.size = kDigitSize;
  constexpr float x = 0.1f, y = 0.195f, g = 0.012f;
  const std::array<std::pair<Vec2, Vec2>, 7> seg{{
      {{-x + g, y}, {x - g, y}},    // a
      {{x, y - g}, {x, g}},         // b
      {{x, -g}, {x, -y + g}},       // c
      {{-x + g, -y}, {x - g, -y}},  // d
      {{-x, -g}, {-x, -y + g}},     // e
      {{-x, y - g}, {-x, g}},       // f
      {{-x + g, 0}, {x - g, 0}},    // g
  }};
  for (int i = 0; i < 7; ++i) {
    const bool on = (kSegments[d % 10] >> i) & 1u;
    if (!on && unlit.a <= 0) continue;
    p.Polygon(Segment(seg[i].first, seg[i].second, thickness, skew), on ? lit : unlit);
  }
  return p;
}

Picture BlockDigit(int d) {
  Picture p;
  p.size = kDigitSize;
  // Which segments light each block of the 3 x 5 grid, top row first.
  constexpr std::array<std::array<unsigned, 3>, 5> kBlocks{{
      {A | F, A, A | B},
      {F, 0, B},
      {F | E | G, G, B | C | G},
      {E, 0, C},
      {D | E, D, C | D},
  }};
  constexpr float pitch = 0.1f, side = 0.088f, bevel = 0.016f;
  const unsigned on = kSegments[d % 10];
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 3; ++c) {
      const unsigned mask = kBlocks[r][c];
      if (mask == 0) continue;
      const Vec2 at{(static_cast<float>(c) - 1) * pitch, (2 - static_cast<float>(r)) * pitch};
      if (on & mask) {
        const float h = side / 2;
        p.Rect(at, {side, side}, palette::blocks::kTealLight);
        p.Polygon({{at.x + h, at.y + h}, {at.x + h, at.y - h}, {at.x - h, at.y - h}},
                  palette::blocks::kTealDark);
        p.Rect(at, {side - 2 * bevel, side - 2 * bevel}, palette::blocks::kTeal);
      } else {
        p.Rect(at, {side, side}, engine::Rgb(0xFFFFFF, 0.06f));
      }
    }
  }
  return p;
}

void RegisterDigits(engine::Pictures& pictures) {
  for (int d = 0; d < 10; ++d) {
    pictures.Add("digit/lcd/" + std::to_string(d), [=] {
      return SegmentDigit(d, palette::classic::kInk, engine::Rgb(palette::classic::kInkRgb, 0.07f));
    });
    pictures.Add("digit/block/" + std::to_string(d), [=] { return BlockDigit(d); });
  }
}

}  // namespace art::kit
