#include "frontend/picture_raster.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace frontend {

namespace {

using engine::Shape;
using engine::ShapeKind;
using engine::Vec2;

// Premultiplied colour being composed for one pixel.
struct Accum {
  float r = 0, g = 0, b = 0, a = 0;
};

// Maps picture-local units to pixel space: x right, y down, pixel centres at
// integer + 0.5.
struct Frame {
  float sx = 1;  // pixels per local unit along x
  float sy = 1;  // pixels per local unit along y
  float halfW = 0;
  float halfH = 0;
  Vec2 ToPixel(Vec2 p) const { return {(p.x + halfW) * sx, (halfH - p.y) * sy}; }
  Vec2 ToLocal(float px, float py) const { return {px / sx - halfW, halfH - py / sy}; }
  // Pixels per local unit along the local direction (nx, ny), of unit length.
  float ScaleAlong(float nx, float ny) const { return std::hypot(nx * sx, ny * sy); }
};

// Integer pixel box [x0, x1) x [y0, y1), clipped to the buffer.
struct Box {
  int x0, y0, x1, y1;
};

// The rows [y0, y1) of a picture `w` x `h` being painted; `buf` holds just them.
// With `spans`, the pixels a shape covers wholly are filled without working
// out their coverage.
struct Target {
  Accum* buf;
  int w, h, y0, y1;
  bool spans = true;
};

// Columns [x0, x1) of a row that a shape covers wholly.
struct Span {
  int x0 = 0, x1 = 0;
};

// Of one row: the columns a shape may cover at all (outside them its coverage
// is 0) and, within them, the columns it covers wholly.
struct RowRuns {
  Span reach{0, kMaxRasterSide};
  Span full;
};

// Margin, in pixels, between a shape's edge and the pixels its spans hold:
// the coverage of a pixel this far inside is 1 whatever the rounding.
constexpr float kSpanMargin = 1.5f;

// The columns whose centres lie in [a, b] (pixel space).
Span CentresWithin(float a, float b) {
  if (!(b >= a)) return {};
  const float lo = std::ceil(a - 0.5f), hi = std::floor(b - 0.5f) + 1;
  if (!(hi > lo) || hi <= 0 || lo >= static_cast<float>(kMaxRasterSide)) return {};
  return Span{static_cast<int>(std::max(lo, 0.0f)),
              static_cast<int>(std::min(hi, static_cast<float>(kMaxRasterSide)))};
}

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Length of [lo, hi] inside [c - 0.5, c + 0.5]: coverage of a pixel by a band.
float Overlap(float c, float lo, float hi) {
  return std::max(0.0f, std::min(c + 0.5f, hi) - std::max(c - 0.5f, lo));
}

// Coverage of a pixel whose centre lies `d` pixels outside an edge (negative: inside).
float EdgeCoverage(float d) {
  return Clamp01(0.5f - d);
}

Box PixelBox(const Frame& f, Vec2 lo, Vec2 hi, int w, int h) {
  const Vec2 a = f.ToPixel({lo.x, hi.y});
  const Vec2 b = f.ToPixel({hi.x, lo.y});
  // Clamped as floats first, so that far-away shapes never overflow an int.
  auto side = [](float v, int limit) {
    return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit)));
  };
  return Box{side(std::floor(a.x) - 1, w), side(std::floor(a.y) - 1, h),
             side(std::ceil(b.x) + 1, w), side(std::ceil(b.y) + 1, h)};
}

// True when every number of the shape is finite (a NaN would poison the box).
bool Finite(const Shape& s) {
  auto ok = [](Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
  if (!ok(s.center) || !ok(s.size) || !std::isfinite(s.radius) || !std::isfinite(s.thickness)) {
    return false;
  }
  return std::all_of(s.points.begin(), s.points.end(), ok);
}

// Signed distance (local units) from p to a rounded box of half extents `half`
// and corner radius r centred at the origin, with the outward direction.
float RoundBoxDistance(Vec2 p, Vec2 half, float r, Vec2& n) {
  const float ax = std::fabs(p.x), ay = std::fabs(p.y);
  const float qx = ax - (half.x - r), qy = ay - (half.y - r);
  const float sxn = p.x < 0 ? -1.0f : 1.0f, syn = p.y < 0 ? -1.0f : 1.0f;
  if (qx > 0 && qy > 0) {
    const float len = std::hypot(qx, qy);
    n = {sxn * qx / len, syn * qy / len};
    return len - r;
  }
  if (qx > qy) {
    n = {sxn, 0};
    return qx - r;
  }
  n = {0, syn};
  return qy - r;
}

// The distance from a point to the nearest of the edges walked so far, in
// the order walked (the first of equal ones), and the non-zero winding of
// those edges around it.
struct EdgeWalk {
  Vec2 p;
  float best = INFINITY;
  Vec2 bestVec{1, 0};
  int winding = 0;

  void Add(Vec2 a, Vec2 b) {
    const float ex = b.x - a.x, ey = b.y - a.y;
    const float len2 = ex * ex + ey * ey;
    float t = len2 > 0 ? ((p.x - a.x) * ex + (p.y - a.y) * ey) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float dx = p.x - (a.x + t * ex), dy = p.y - (a.y + t * ey);
    const float d = std::hypot(dx, dy);
    if (d < best) {
      best = d;
      bestVec = {dx, dy};
    }
    // Non-zero winding: upward crossings left of p count +1, downward -1.
    const float cross = ex * (p.y - a.y) - (p.x - a.x) * ey;
    if (a.y <= p.y) {
      if (b.y > p.y && cross > 0) ++winding;
    } else if (b.y <= p.y && cross < 0) {
      --winding;
    }
  }
  // Negative inside; `n` the direction from the nearest edge point.
  float Signed(Vec2& n) const {
    n = best > 0 ? Vec2{bestVec.x / best, bestVec.y / best} : Vec2{1, 0};
    return winding != 0 ? -best : best;
  }
};

// Signed distance from p to a polygon (non-zero winding inside is negative),
// with the direction to the nearest edge point.
float PolygonDistance(Vec2 p, const std::vector<Vec2>& pts, Vec2& n) {
  EdgeWalk walk{p};
  const size_t count = pts.size();
  for (size_t i = 0; i < count; ++i) walk.Add(pts[i], pts[(i + 1) % count]);
  return walk.Signed(n);
}

// A shape's colour with its channels clamped to 0..1, once per shape.
struct Ink {
  float r, g, b, a;
  explicit Ink(const engine::Color& c)
      : r(Clamp01(c.r)), g(Clamp01(c.g)), b(Clamp01(c.b)), a(Clamp01(c.a)) {}
};

inline void Blend(Accum& dst, const Ink& c, float coverage) {
  const float a = c.a * coverage;
  if (a <= 0) return;
  const float k = 1 - a;
  dst.r = c.r * a + dst.r * k;
  dst.g = c.g * a + dst.g * k;
  dst.b = c.b * a + dst.b * k;
  dst.a = a + dst.a * k;
}

// Calls cover(px, py) -> coverage for every pixel of the box within the
// target's rows and blends; with the target's spans, inside(py) -> Span names
// the pixels of the row covered wholly, which are blended at coverage 1 as
// cover would have it (or -> RowRuns, whose reach also names the pixels
// outside which cover would give 0, left alone).
template <class F, class I>
void Paint(const Target& t, const Box& box, const engine::Color& color, F cover, I inside) {
  const Ink c(color);
  if (c.a <= 0) return;
  for (int y = std::max(box.y0, t.y0); y < std::min(box.y1, t.y1); ++y) {
    Accum* row = t.buf + static_cast<size_t>(y - t.y0) * t.w;
    RowRuns runs{{box.x0, box.x1}, {}};
    if (t.spans) {
      if constexpr (std::is_same_v<decltype(inside(0.0f)), RowRuns>) {
        runs = inside(y + 0.5f);
      } else {
        runs.full = inside(y + 0.5f);
      }
    }
    Span reach = runs.reach, in = runs.full;
    reach.x0 = std::clamp(reach.x0, box.x0, box.x1);
    reach.x1 = std::clamp(reach.x1, reach.x0, box.x1);
    in.x0 = std::clamp(in.x0, reach.x0, reach.x1);
    in.x1 = std::clamp(in.x1, in.x0, reach.x1);
    auto edge = [&](int from, int to) {
      for (int x = from; x < to; ++x) {
        const float cov = cover(x + 0.5f, y + 0.5f);
        if (cov > 0) Blend(row[x], c, cov);
      }
    };
    edge(reach.x0, in.x0);
    for (int x = in.x0; x < in.x1; ++x) Blend(row[x], c, 1.0f);
    edge(in.x1, reach.x1);
  }
}

template <class F>
void Paint(const Target& t, const Box& box, const engine::Color& c, F cover) {
  Paint(t, box, c, cover, [](float) { return Span{}; });
}

// The corners of the box (picture-local units) outside which a shape covers
// nothing; nothing for a shape that draws nothing.
struct Extent {
  Vec2 lo, hi;
};
std::optional<Extent> ShapeExtent(const Shape& s) {
  switch (s.kind) {
    case ShapeKind::Rect:
    case ShapeKind::RoundRect: {
      const Vec2 half{std::fabs(s.size.x) / 2, std::fabs(s.size.y) / 2};
      return Extent{{s.center.x - half.x, s.center.y - half.y},
                    {s.center.x + half.x, s.center.y + half.y}};
    }
    case ShapeKind::Circle:
    case ShapeKind::Ring: {
      const float r = std::fabs(s.radius);
      return Extent{{s.center.x - r, s.center.y - r}, {s.center.x + r, s.center.y + r}};
    }
    case ShapeKind::Line: {
      if (s.points.size() < 2 || s.thickness <= 0) return std::nullopt;
      const Vec2 a = s.points[0], b = s.points[1];
      const float lx = b.x - a.x, ly = b.y - a.y;
      const float llen = std::hypot(lx, ly);
      if (llen <= 0) return std::nullopt;
      // Half the thickness across the line, on each axis.
      const float halfThick = s.thickness / 2;
      const float nx = std::fabs(-ly / llen * halfThick), ny = std::fabs(lx / llen * halfThick);
      return Extent{{std::min(a.x, b.x) - nx, std::min(a.y, b.y) - ny},
                    {std::max(a.x, b.x) + nx, std::max(a.y, b.y) + ny}};
    }
    case ShapeKind::Polygon: {
      if (s.points.size() < 3) return std::nullopt;
      Extent e{s.points[0], s.points[0]};
      for (const Vec2& p : s.points) {
        e.lo = {std::min(e.lo.x, p.x), std::min(e.lo.y, p.y)};
        e.hi = {std::max(e.hi.x, p.x), std::max(e.hi.y, p.y)};
      }
      return e;
    }
  }
  return std::nullopt;
}

void PaintRect(const Target& t, const Frame& f, const Shape& s) {
  const auto [lo, hi] = *ShapeExtent(s);
  const Vec2 p0 = f.ToPixel({lo.x, hi.y}), p1 = f.ToPixel({hi.x, lo.y});
  const Span inside = CentresWithin(p0.x + kSpanMargin, p1.x - kSpanMargin);
  Paint(
      t, PixelBox(f, lo, hi, t.w, t.h), s.color,
      [&](float px, float py) { return Overlap(px, p0.x, p1.x) * Overlap(py, p0.y, p1.y); },
      [&](float py) {
        return py >= p0.y + kSpanMargin && py <= p1.y - kSpanMargin ? inside : Span{};
      });
}

void PaintRoundRect(const Target& t, const Frame& f, const Shape& s) {
  const Vec2 half{std::fabs(s.size.x) / 2, std::fabs(s.size.y) / 2};
  const float r = std::clamp(s.radius, 0.0f, std::min(half.x, half.y));
  const auto [lo, hi] = *ShapeExtent(s);
  // Rows clear of the corners, with the margin: there the distance is the one
  // to the nearer straight side, so the columns that far inside both sides
  // are covered wholly.
  const float straight = half.y - r - kSpanMargin / f.sy;
  const float innerX = half.x - kSpanMargin / f.sx;
  const Span inside = innerX > 0 ? CentresWithin(f.ToPixel({s.center.x - innerX, 0}).x,
                                                 f.ToPixel({s.center.x + innerX, 0}).x)
                                 : Span{};
  Paint(
      t, PixelBox(f, lo, hi, t.w, t.h), s.color,
      [&](float px, float py) {
        const Vec2 p = f.ToLocal(px, py);
        Vec2 n;
        const float d = RoundBoxDistance({p.x - s.center.x, p.y - s.center.y}, half, r, n);
        return EdgeCoverage(d * f.ScaleAlong(n.x, n.y));
      },
      [&](float py) {
        const float ay = std::fabs(f.ToLocal(0, py).y - s.center.y);
        return straight > 0 && ay <= straight ? inside : Span{};
      });
}

// The columns of the row through `py` whose centres lie within radius `r` of
// `center` (local units), the ends moved out by `widen` pixels (in by a
// negative one); empty when none does.
Span DiscRow(const Frame& f, Vec2 center, float r, float py, float widen) {
  const float dy = f.ToLocal(0, py).y - center.y;
  if (!(r > 0) || !(std::fabs(dy) < r)) return {};
  const float half = std::sqrt(r * r - dy * dy);
  return CentresWithin(f.ToPixel({center.x - half, 0}).x - widen,
                       f.ToPixel({center.x + half, 0}).x + widen);
}

// The distance (local units) from `center` to the centre of pixel (px, py),
// and the pixels per local unit along that direction.
std::pair<float, float> FromCentre(const Frame& f, Vec2 center, float px, float py) {
  const Vec2 p = f.ToLocal(px, py);
  const float dx = p.x - center.x, dy = p.y - center.y;
  const float len = std::hypot(dx, dy);
  return {len, len > 0 ? f.ScaleAlong(dx / len, dy / len) : f.ScaleAlong(1, 0)};
}

// The columns a disc of radius `r` may cover at all: a centre half a pixel or
// more outside its edge (along any direction) has coverage 0. The disc is
// widened by a further sixteenth of a pixel, far more than the rounding.
Span DiscReach(const Frame& f, Vec2 center, float r, float py) {
  return DiscRow(f, center, r + (0.5f + 1.0f / 16) / std::min(f.sx, f.sy), py, 0);
}

void PaintCircle(const Target& t, const Frame& f, const Shape& s) {
  const float r = std::fabs(s.radius);
  const auto [lo, hi] = *ShapeExtent(s);
  // Centres the margin inside the edge, in local units along the axis that
  // has the fewer pixels, are covered wholly.
  const float inner = r - kSpanMargin / std::min(f.sx, f.sy);
  Paint(
      t, PixelBox(f, lo, hi, t.w, t.h), s.color,
      [&](float px, float py) {
        const auto [len, k] = FromCentre(f, s.center, px, py);
        return EdgeCoverage((len - r) * k);
      },
      [&](float py) {
        return RowRuns{DiscReach(f, s.center, r, py),
                       DiscRow(f, s.center, inner, py, -kSpanMargin / 4)};
      });
}

void PaintRing(const Target& t, const Frame& f, const Shape& s) {
  const float outer = std::fabs(s.radius);
  const float width = std::clamp(s.thickness, 0.0f, outer);
  if (width <= 0) return;
  const float mid = outer - width / 2;
  const auto [lo, hi] = *ShapeExtent(s);
  Paint(
      t, PixelBox(f, lo, hi, t.w, t.h), s.color,
      [&](float px, float py) {
        const auto [len, k] = FromCentre(f, s.center, px, py);
        const float hw = width / 2 * k;
        return Overlap((len - mid) * k, -hw, hw);
      },
      [&](float py) {
        return RowRuns{DiscReach(f, s.center, outer, py), {}};
      });
}

void PaintLine(const Target& t, const Frame& f, const Shape& s) {
  if (s.points.size() < 2 || s.thickness <= 0) return;
  const Vec2 a = s.points[0], b = s.points[1];
  const float lx = b.x - a.x, ly = b.y - a.y;
  const float llen = std::hypot(lx, ly);
  if (llen <= 0) return;
  // The line in pixel space: its axis, length and half width there.
  const Vec2 pa = f.ToPixel(a), pb = f.ToPixel(b);
  const float ux0 = pb.x - pa.x, uy0 = pb.y - pa.y;
  const float plen = std::hypot(ux0, uy0);
  if (plen <= 0) return;
  const float ux = ux0 / plen, uy = uy0 / plen;
  const float hw = s.thickness / 2 * f.ScaleAlong(-ly / llen, lx / llen);
  const auto [lo, hi] = *ShapeExtent(s);
  Paint(t, PixelBox(f, lo, hi, t.w, t.h), s.color, [&](float px, float py) {
    const float rx = px - pa.x, ry = py - pa.y;
    const float along = rx * ux + ry * uy;
    const float across = -rx * uy + ry * ux;
    return Overlap(along, 0, plen) * Overlap(across, -hw, hw);
  });
}

// The columns of the row through `py` (pixel space) that a polygon may cover
// at all, and those it covers wholly: the longest run of centres inside it and
// at least the margin away from every edge. `pts` are its corners in pixel space.
RowRuns PolygonRuns(const Frame& f, const Shape& s, const std::vector<Vec2>& pts, const Box& box,
                    float py, std::vector<std::pair<float, float>>& near,
                    std::vector<size_t>& nearEdges) {
  // The x ranges of the row within the margin of an edge, a little wide: the
  // part of the edge within the margin of the row, widened by the margin.
  // `nearEdges` are those edges, in order: no other comes within the margin
  // of the row.
  near.clear();
  nearEdges.clear();
  const size_t count = pts.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % count];
    const float ey = b.y - a.y;
    float t0 = 0, t1 = 1;
    if (ey != 0) {
      t0 = (py - kSpanMargin - a.y) / ey;
      t1 = (py + kSpanMargin - a.y) / ey;
      if (t0 > t1) std::swap(t0, t1);
      t0 = std::max(t0, 0.0f);
      t1 = std::min(t1, 1.0f);
      if (!(t0 <= t1)) continue;
    } else if (!(std::fabs(a.y - py) <= kSpanMargin)) {
      continue;
    }
    const float x0 = a.x + t0 * (b.x - a.x), x1 = a.x + t1 * (b.x - a.x);
    near.emplace_back(std::min(x0, x1) - kSpanMargin, std::max(x0, x1) + kSpanMargin);
    nearEdges.push_back(i);
  }
  // No edge near the row: none crosses it, so all of it is outside.
  if (near.empty()) return RowRuns{{}, {}};
  std::sort(near.begin(), near.end());
  // Left of the first range and right of the last no edge crosses the row, so
  // the winding there is 0 and every centre is farther than the margin from
  // the polygon: its coverage is 0. The reach is the columns whose centres
  // are not in those two ends.
  float last = near.front().second;
  for (const auto& range : near) last = std::max(last, range.second);
  const Span left = CentresWithin(static_cast<float>(box.x0), near.front().first);
  const Span right = CentresWithin(last, static_cast<float>(box.x1));
  const Span reach{left.x1 > left.x0 ? left.x1 : box.x0, right.x1 > right.x0 ? right.x0 : box.x1};
  RowRuns runs{reach.x1 > reach.x0 ? reach : Span{}, {}};
  // Between those ranges no edge is near, so each gap is wholly inside or
  // wholly outside: one centre in it tells which.
  Span& best = runs.full;
  auto gap = [&](float from, float to) {
    const Span c = CentresWithin(from, to);
    const int x0 = std::max(c.x0, box.x0), x1 = std::min(c.x1, box.x1);
    if (x1 - x0 <= best.x1 - best.x0) return;
    Vec2 n;
    if (PolygonDistance(f.ToLocal(x0 + 0.5f, py), s.points, n) < 0) best = {x0, x1};
  };
  float from = static_cast<float>(box.x0);
  for (const auto& [lo, hi] : near) {
    if (lo > from) gap(from, lo);
    from = std::max(from, hi);
  }
  gap(from, static_cast<float>(box.x1));
  return runs;
}

void PaintPolygon(const Target& t, const Frame& f, const Shape& s) {
  if (s.points.size() < 3) return;
  const auto [lo, hi] = *ShapeExtent(s);
  const Box box = PixelBox(f, lo, hi, t.w, t.h);
  std::vector<Vec2> pts;
  pts.reserve(s.points.size());
  for (const Vec2& p : s.points) pts.push_back(f.ToPixel(p));
  std::vector<std::pair<float, float>> near;
  std::vector<size_t> nearEdges;
  // Pixels closer than this to one of the row's near edges (local units
  // along y, a quarter pixel inside the margin for the rounding) have their
  // nearest edge among them: every other edge is farther than the margin.
  const float closeEnough = (kSpanMargin - 0.25f) / f.sy;
  // Whether a pixel farther than that from them all is surely more than half
  // a pixel from the polygon's edge, so that its coverage is 0 or 1 by its
  // winding alone.
  const bool farIsWhole = (kSpanMargin - 0.25f) * std::min(f.sx, f.sy) / f.sy > 0.75f;
  const size_t count = s.points.size();
  Paint(
      t, box, s.color,
      [&](float px, float py) {
        const Vec2 p = f.ToLocal(px, py);
        Vec2 n;
        if (t.spans && !nearEdges.empty()) {
          // The row's near edges alone, which the winding needs too: an edge
          // that crosses the row is near it.
          EdgeWalk walk{p};
          for (size_t i : nearEdges) walk.Add(s.points[i], s.points[(i + 1) % count]);
          if (walk.best <= closeEnough) {
            const float d = walk.Signed(n);
            return EdgeCoverage(d * f.ScaleAlong(n.x, n.y));
          }
          if (farIsWhole) return walk.winding != 0 ? 1.0f : 0.0f;
        }
        const float d = PolygonDistance(p, s.points, n);
        return EdgeCoverage(d * f.ScaleAlong(n.x, n.y));
      },
      [&](float py) { return PolygonRuns(f, s, pts, box, py, near, nearEdges); });
}

void PaintShape(const Target& t, const Frame& f, const Shape& s) {
  if (!Finite(s)) return;
  switch (s.kind) {
    case ShapeKind::Rect:
      PaintRect(t, f, s);
      break;
    case ShapeKind::RoundRect:
      PaintRoundRect(t, f, s);
      break;
    case ShapeKind::Circle:
      PaintCircle(t, f, s);
      break;
    case ShapeKind::Ring:
      PaintRing(t, f, s);
      break;
    case ShapeKind::Line:
      PaintLine(t, f, s);
      break;
    case ShapeKind::Polygon:
      PaintPolygon(t, f, s);
      break;
  }
}

// Pixels of one band of rows (at least one row), and the most threads a
// picture is painted on.
constexpr size_t kPixelsPerBand = 32768;
constexpr size_t kMostWorkers = 8;

// 0..1 to 0..255, rounded half away from zero (as std::lround, without its
// call: it runs for every channel of every pixel).
uint8_t ToByte(float v) {
  const float x = Clamp01(v) * 255.0f;
  const int whole = static_cast<int>(x);
  return static_cast<uint8_t>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

// The rows [first, last) a shape can touch, clipped to the picture; an empty
// range for a shape that draws nothing.
std::pair<int, int> ShapeRows(const Frame& f, const Shape& s, int w, int h) {
  if (!Finite(s)) return {0, 0};
  const std::optional<Extent> e = ShapeExtent(s);
  if (!e) return {0, 0};
  const Box box = PixelBox(f, e->lo, e->hi, w, h);
  return {box.y0, box.y1};
}

}  // namespace

int UsableCores() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A page built without threads paints on its own thread only.
  return 1;
#endif
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<uint32_t> RasterizePicture(const engine::Picture& picture, int width, int height,
                                       RasterMode mode, int most) {
  if (width <= 0 || height <= 0 || width > kMaxRasterSide || height > kMaxRasterSide) return {};
  if (!(picture.size.x > 0) || !(picture.size.y > 0)) return {};
  if (!std::isfinite(picture.size.x) || !std::isfinite(picture.size.y)) return {};
  Frame f;
  f.sx = width / picture.size.x;
  f.sy = height / picture.size.y;
  f.halfW = picture.size.x / 2;
  f.halfH = picture.size.y / 2;

  // Every pixel depends only on the shapes: a picture is painted in bands of
  // rows, each composed in a small buffer and packed, and a large one on
  // several threads, each taking every n-th band.
  const size_t pixels = static_cast<size_t>(width) * height;
  std::vector<uint32_t> out(pixels);
  const int bandRows = std::max(1, static_cast<int>(kPixelsPerBand / static_cast<size_t>(width)));
  const int bandCount = (height + bandRows - 1) / bandRows;
  const int workers =
      std::min<int>({bandCount, static_cast<int>(kMostWorkers), most > 0 ? most : UsableCores()});
  // Each band paints only the shapes that reach its rows.
  std::vector<std::pair<int, int>> rows;
  rows.reserve(picture.shapes.size());
  for (const Shape& s : picture.shapes) rows.push_back(ShapeRows(f, s, width, height));
  auto paintBands = [&](int first) {
    std::vector<Accum> buf;
    for (int band = first; band < bandCount; band += workers) {
      const int y0 = band * bandRows, y1 = std::min(height, y0 + bandRows);
      buf.assign(static_cast<size_t>(y1 - y0) * width, Accum{});
      const Target t{buf.data(), width, height, y0, y1, mode == RasterMode::Fast};
      for (size_t i = 0; i < picture.shapes.size(); ++i) {
        if (rows[i].second > y0 && rows[i].first < y1) PaintShape(t, f, picture.shapes[i]);
      }
      uint32_t* rows = out.data() + static_cast<size_t>(y0) * width;
      for (size_t i = 0; i < buf.size(); ++i) {
        const Accum& a = buf[i];
        rows[i] = a.a <= 0 ? 0
                           : PackPixel(ToByte(a.r / a.a), ToByte(a.g / a.a), ToByte(a.b / a.a),
                                       ToByte(a.a));
      }
    }
  };
  std::vector<std::thread> threads;
  for (int w = 1; w < workers; ++w) threads.emplace_back(paintBands, w);
  paintBands(0);
  for (std::thread& th : threads) th.join();
  return out;
}

}  // namespace frontend
