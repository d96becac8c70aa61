/*
 * Turns pieces drawn in a unit cell into named pictures of a theme's cell size, and supplies the
 * outlines, colours and compound shapes they are built from. Snake pieces go through
 * PlaceSnakePieces, which fills slots 0 to 27 by rotation, and then RegisterCells, which stretches
 * and names them. Turning comes before stretching, so a cell that is not square gets the same
 * width and height in every direction. Transforms return changed copies, while Append and the
 * drawing helpers add shapes to the picture passed in, where later shapes cover earlier ones.
 * Nothing is kept between calls.
 */
#include "scene/art/art_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "common/teme.h"

namespace art::kit {

namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;

// Quarter turns that carry the canonical piece (right, or right-bottom for
// bends) to each of a group's four slots.
constexpr std::array<int, 4> kDirectionTurns{0, 2, 1, 3};  // right, left, up, down
constexpr std::array<int, 4> kBendTurns{0, 1, 3, 2};       // r-b, r-t, l-b, l-t

// Rotates about the origin with y up, so one turn takes (1, 0) to (0, 1). The double modulo brings
// negative counts into 0..3: -1 becomes 3.
Vec2 Turn(Vec2 p, int quarterTurns) {
  switch (((quarterTurns % 4) + 4) % 4) {
    case 1:
      return {-p.y, p.x};
    case 2:
      return {-p.x, -p.y};
    case 3:
      return {p.y, -p.x};
    default:
      return p;
  }
}

void PlaceGroup(const Picture& canonical, const std::array<int, 4>& turns, int firstSlot,
                CellSet& cells) {
  for (int i = 0; i < 4; ++i) cells[firstSlot + i] = Rotated(canonical, turns[i]);
}

}  // namespace

void PlaceSnakePieces(const SnakePieces& pieces, CellSet& unitCells) {
  PlaceGroup(pieces.straight, kDirectionTurns, kStraightSlot, unitCells);
  PlaceGroup(pieces.bend, kBendTurns, kBendSlot, unitCells);
  PlaceGroup(pieces.bulge, kDirectionTurns, kBulgeSlot, unitCells);
  PlaceGroup(pieces.bulgeBend, kBendTurns, kBulgeBendSlot, unitCells);
  PlaceGroup(pieces.head, kDirectionTurns, kHeadSlot, unitCells);
  PlaceGroup(pieces.headOpen, kDirectionTurns, kHeadOpenSlot, unitCells);
  PlaceGroup(pieces.tail, kDirectionTurns, kTailSlot, unitCells);
}

// PlaceSnakePieces leaves slots from kFoodSlot on untouched, so the caller has to fill those
// before this runs over the whole set.
void RegisterCells(engine::Pictures& pictures, int theme, const CellSet& unitCells, Vec2 cell) {
  for (int s = 0; s < kCellSlots; ++s)
    pictures.Add(CellName(theme, s), Resized(unitCells[s], cell));
}

std::string CellName(int theme, int slot) {
  return tema::Slika(theme, "cell/" + std::to_string(slot));
}

Picture UnitPicture() {
  Picture p;
  p.size = {1, 1};
  return p;
}

Picture Rotated(const Picture& picture, int quarterTurns) {
  Picture out = picture;
  const bool odd = (((quarterTurns % 4) + 4) % 4) % 2 == 1;
  if (odd) out.size = {picture.size.y, picture.size.x};
  for (engine::Shape& s : out.shapes) {
    s.center = Turn(s.center, quarterTurns);
    // A quarter turn keeps boxes parallel to the axes, so swapping width and height is enough;
    // radius and thickness do not change.
    if (odd) s.size = {s.size.y, s.size.x};
    for (Vec2& pt : s.points) pt = Turn(pt, quarterTurns);
  }
  return out;
}

Picture Resized(const Picture& picture, Vec2 size) {
  Picture out = picture;
  // A zero source dimension gives a factor of 1, which avoids dividing by zero.
  const float fx = picture.size.x != 0 ? size.x / picture.size.x : 1;
  const float fy = picture.size.y != 0 ? size.y / picture.size.y : 1;
  // One factor for radii keeps circles round: going from 1 x 1 to 2 x 1 moves centres apart in x
  // but leaves a radius of 0.5 as it is. The absolute values keep radii positive if a size is
  // negative.
  const float f = std::min(std::fabs(fx), std::fabs(fy));
  out.size = size;
  for (engine::Shape& s : out.shapes) {
    s.center = {s.center.x * fx, s.center.y * fy};
    s.size = {s.size.x * fx, s.size.y * fy};
    s.radius *= f;
    s.thickness *= f;
    for (Vec2& pt : s.points) pt = {pt.x * fx, pt.y * fy};
  }
  return out;
}

// Scaling comes before the shift, so `offset` is in dst's units: x = 0.1 at scale 1.7 with offset
// -0.17 lands on 0. dst.size stays as it was. `src` must not be `dst`, because the loop grows
// dst.shapes while reading src.shapes.
void Append(Picture& dst, const Picture& src, Vec2 offset, float scale) {
  for (engine::Shape s : src.shapes) {
    s.center = {s.center.x * scale + offset.x, s.center.y * scale + offset.y};
    s.size = {s.size.x * scale, s.size.y * scale};
    s.radius *= scale;
    s.thickness *= scale;
    for (Vec2& pt : s.points) pt = {pt.x * scale + offset.x, pt.y * scale + offset.y};
    dst.shapes.push_back(std::move(s));
  }
}

std::vector<Vec2> ArcBand(Vec2 centre, float inner, float outer, float fromDeg, float toDeg,
                          int segments) {
  segments = std::max(segments, 1);
  std::vector<Vec2> pts;
  pts.reserve(2 * static_cast<size_t>(segments) + 2);
  for (int i = 0; i <= segments; ++i) {
    const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / segments) * kDegree;
    pts.push_back({centre.x + outer * std::cos(a), centre.y + outer * std::sin(a)});
  }
  // The inner edge runs backwards so that the outline closes without crossing itself. 18 segments
  // give 38 points.
  for (int i = segments; i >= 0; --i) {
    const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / segments) * kDegree;
    pts.push_back({centre.x + inner * std::cos(a), centre.y + inner * std::sin(a)});
  }
  return pts;
}

std::vector<Vec2> Star(Vec2 centre, float outer, float inner, int points, float rotationDeg) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 2 * points; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    // Tips and notches alternate, half a tip spacing apart: 36 degrees for five tips.
    const float a = (rotationDeg + 180.0f * static_cast<float>(i) / points) * kDegree;
    pts.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return pts;
}

std::vector<Vec2> Ellipse(Vec2 centre, Vec2 radii, int segments) {
  std::vector<Vec2> pts;
  // Stops before `segments`, since 360 degrees would repeat the first point.
  for (int i = 0; i < segments; ++i) {
    const float a = 360.0f * static_cast<float>(i) / segments * kDegree;
    pts.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
  }
  return pts;
}

std::vector<Vec2> Moved(std::vector<Vec2> points, Vec2 offset, float scale) {
  for (Vec2& p : points) p = {p.x * scale + offset.x, p.y * scale + offset.y};
  return points;
}

// `t` is not clamped; values outside 0..1 extrapolate past the two colours. Alpha is blended like
// the other channels.
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color WithAlpha(Color c, float alpha) {
  c.a = alpha;
  return c;
}

float Hash01(int index, int salt) {
  uint32_t h =
      static_cast<uint32_t>(index) * 0x9E3779B1u ^ static_cast<uint32_t>(salt) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // Keeps the top 24 bits, which a float holds exactly, so the largest result stays below 1;
  // converting all 32 bits could round up to 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

int CellCount(float length, float pitch) {
  // Halves round away from zero, so 2.5 cells become 3. `pitch` must not be zero.
  return std::max(1, static_cast<int>(std::lround(length / pitch)));
}

Color Grey(float value, float alpha) {
  return {value, value, value, alpha};
}

void VerticalGradient(Picture& p, Vec2 centre, Vec2 size, Color top, Color bottom, int bands) {
  bands = std::max(bands, 1);
  const float step = size.y / static_cast<float>(bands);
  const float bottomY = centre.y - size.y / 2;
  for (int i = 0; i < bands; ++i) {
    // Dividing by bands - 1 gives the last band exactly `bottom`; a single band takes `top` and
    // avoids 0 / 0.
    const float t = bands == 1 ? 0.0f : static_cast<float>(i) / (bands - 1);
    const float topY = centre.y + size.y / 2 - step * static_cast<float>(i);
    // Down to where the band after next begins, so that the next band's
    // partly covered edge pixels always lie over this one.
    const float lowY = std::max(bottomY, topY - 2 * step);
    p.Rect({centre.x, (topY + lowY) / 2}, {size.x, topY - lowY}, Mix(top, bottom, t));
  }
}

// The order matters: the dark triangle covers the light rectangle below the diagonal from bottom
// left to top right, then the face hides all but the rim. `bevel` must stay under half the shorter
// side; 0.14 on a 0.9 block leaves a 0.62 face.
void Bevel(Picture& p, Vec2 at, Vec2 size, float bevel, Color light, Color face, Color dark) {
  const float hx = size.x / 2, hy = size.y / 2;
  p.Rect(at, size, light);
  p.Polygon({{at.x + hx, at.y + hy}, {at.x + hx, at.y - hy}, {at.x - hx, at.y - hy}}, dark);
  p.Rect(at, {size.x - 2 * bevel, size.y - 2 * bevel}, face);
}

void DashedFrame(Picture& p, Vec2 size, float thickness, float dash, float gap, Color color) {
  const float hx = size.x / 2, hy = size.y / 2;
  const auto side = [&](float length, auto place) {
    const float step = dash + gap;
    // Dashes centred at k * step for |k| <= m, clear of the corner squares.
    const int m = static_cast<int>(std::floor((length / 2 - thickness - gap - dash / 2) / step));
    // With length 10, thickness 0.2, dash 0.6 and gap 0.4, m = floor(4.1) = 4, giving nine dashes
    // that end at 4.3, short of the corner square at 4.9. A side too short for one dash makes m
    // negative, so the loop draws nothing; truncating instead of flooring could turn -0.5 into 0
    // and draw one.
    for (int k = -m; k <= m; ++k) place(static_cast<float>(k) * step);
  };
  side(size.x, [&](float x) {
    p.Rect({x, hy}, {dash, thickness}, color);
    p.Rect({x, -hy}, {dash, thickness}, color);
  });
  side(size.y, [&](float y) {
    p.Rect({hx, y}, {thickness, dash}, color);
    p.Rect({-hx, y}, {thickness, dash}, color);
  });
  for (float x : {-hx, hx}) {
    for (float y : {-hy, hy}) p.Rect({x, y}, {thickness, thickness}, color);
  }
}

}  // namespace art::kit
