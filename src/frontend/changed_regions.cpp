/*
 * Works out which parts of the screen differ between two frames, so that only those need drawing
 * again. SpriteRect turns a draw item into whole pixels, and PictureIdentity gives a number that
 * tells pictures apart. ChangedRegions compares two lists of footprints carrying such rectangles
 * and identities, then merges the places that differ into rectangles that do not overlap.
 */
#include "frontend/changed_regions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace frontend {

namespace {

// Pixel edges of a span centred at `c` of length `len`, rounded so that
// spans sharing an edge meet without a gap or an overlap.
std::pair<int, int> Span(float c, float len) {
  // A span centred at 10 of length 5 runs from 7.5 to 12.5 and becomes 8 to 13; its neighbour
  // centred at 15 starts at the same 13. The clamp keeps huge values within what an int holds.
  const float a = c - len / 2, b = c + len / 2;
  const float lo = std::clamp(a, -1e6f, 1e6f), hi = std::clamp(b, -1e6f, 1e6f);
  return {static_cast<int>(std::lround(lo)), static_cast<int>(std::lround(hi))};
}

// A running hash over raw bytes, xor then multiply, so the order of the Add calls matters. Floats
// go in by representation: 0.0 and -0.0 hash differently.
struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void Add(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  void Add(float f) { Add(&f, sizeof f); }
  void Add(engine::Vec2 v) { Add(v.x), Add(v.y); }
};

}  // namespace

// Right and bottom edges are exclusive: a rectangle at x 0 of width 10 does not intersect one
// starting at x 10.
bool Intersects(const Rect& a, const Rect& b) {
  if (a.empty() || b.empty()) return false;
  return std::max(a.x, b.x) < std::min(a.x + a.w, b.x + b.w) &&
         std::max(a.y, b.y) < std::min(a.y + a.h, b.y + b.h);
}

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
  if (!Intersects(a, b)) return std::nullopt;
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return Rect{x, y, std::min(a.x + a.w, b.x + b.w) - x, std::min(a.y + a.h, b.y + b.h) - y};
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return Rect{x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

std::optional<Rect> SpriteRect(const engine::DrawItem& item, const Viewport& v) {
  const float cx = v.x + item.x * v.scale, cy = v.y + item.y * v.scale;
  // A negative width or height covers the same pixels as its positive counterpart, so only the
  // magnitude counts here.
  const float w = std::fabs(item.width) * v.scale, h = std::fabs(item.height) * v.scale;
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(w) || !std::isfinite(h)) {
    return std::nullopt;
  }
  const auto [left, right] = Span(cx, w);
  const auto [top, bottom] = Span(cy, h);
  if (right <= left || bottom <= top) return std::nullopt;
  return Rect{left, top, right - left, bottom - top};
}

// An empty list means nothing visible changed, while nullopt tells the caller to draw the whole
// screen.
std::optional<std::vector<Rect>> ChangedRegions(const std::vector<Footprint>& last,
                                                const std::vector<Footprint>& now,
                                                const Viewport& v) {
  // Scaled blits may round an edge a pixel either way: each place grows by two.
  constexpr int kMargin = 2;
  constexpr size_t kMostRegions = 64;
  const Rect screen{v.x, v.y, v.w, v.h};
  std::vector<Rect> rects;
  auto add = [&](const std::optional<Rect>& r) {
    if (!r) return;
    const Rect grown{r->x - kMargin, r->y - kMargin, r->w + 2 * kMargin, r->h + 2 * kMargin};
    if (auto inside = Intersection(grown, screen)) rects.push_back(*inside);
  };
  const size_t n = std::max(now.size(), last.size());
  // Items are paired by position, so one inserted in the middle makes the later pairs compare as
  // different unless they look alike. A changed item adds its old place, which must be uncovered,
  // as well as its new one.
  for (size_t i = 0; i < n; ++i) {
    const Footprint* before = i < last.size() ? &last[i] : nullptr;
    const Footprint* after = i < now.size() ? &now[i] : nullptr;
    if (before && after && before->identity == after->identity &&
        engine::SameLook(before->item, after->item)) {
      continue;
    }
    if (before) add(before->rect);
    if (after) add(after->rect);
    // Giving up past 256 rectangles bounds the pairwise merging below.
    if (rects.size() > 4 * kMostRegions) return std::nullopt;
  }
  // Overlapping regions become one, until none overlap.
  for (bool merged = true; merged;) {
    // Each merge restarts the scan, because the grown union may now reach a rectangle already
    // passed over. Every merge also removes one rectangle, so the loop ends.
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        if (Intersects(rects[i], rects[j])) {
          rects[i] = Union(rects[i], rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
  }
  // The regions no longer overlap, so their areas add up without counting a pixel twice. On a 100
  // by 100 screen, 5000 changed pixels still give a list and 5001 do not.
  int64_t area = 0;
  for (const Rect& r : rects) area += int64_t{r.w} * r.h;
  // Most of the screen changed: drawing it whole costs no more.
  if (rects.size() > kMostRegions || 2 * area > int64_t{v.w} * v.h) return std::nullopt;
  return rects;
}

uint64_t PictureFingerprint(const engine::Picture& picture) {
  Fnv f;
  f.Add(picture.size);
  for (const engine::Shape& s : picture.shapes) {
    const int kind = static_cast<int>(s.kind);
    f.Add(&kind, sizeof kind);
    f.Add(s.color.r), f.Add(s.color.g), f.Add(s.color.b), f.Add(s.color.a);
    f.Add(s.center), f.Add(s.size), f.Add(s.radius), f.Add(s.thickness);
    for (engine::Vec2 p : s.points) f.Add(p);
    // The point list is the only part of a shape whose length varies, so its count is hashed too.
    const size_t n = s.points.size();
    f.Add(&n, sizeof n);
  }
  return f.h;
}

// A nonzero version is used without looking at the shapes, so pictures sharing a version count as
// the same even if their shapes differ.
uint64_t PictureIdentity(const engine::Picture& picture) {
  // Library versions and fingerprints apart: the top bit marks a version.
  return picture.version != 0 ? (picture.version | (uint64_t{1} << 63))
                              : (PictureFingerprint(picture) & ~(uint64_t{1} << 63));
}

}  // namespace frontend
