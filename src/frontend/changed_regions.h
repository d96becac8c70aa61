#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw_list.h"
#include "engine/pictures.h"
#include "frontend/letterbox.h"

// Which parts of the output a new draw list changes, so that an output that
// keeps its pixels is drawn again only there. Whole output pixels, origin top
// left; no drawing library involved.

namespace frontend {

// A rectangle of output pixels; empty when either side is not positive.
struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const Rect&) const = default;
};

// Whether two rectangles share pixels (never when either is empty).
bool Intersects(const Rect& a, const Rect& b);
// The pixels two rectangles share; nothing when they share none.
std::optional<Rect> Intersection(const Rect& a, const Rect& b);
// The smallest rectangle holding both (an empty one holds nothing).
Rect Union(const Rect& a, const Rect& b);

// An item as drawn: what it showed and the output pixels it covered.
struct Footprint {
  engine::DrawItem item;
  uint64_t identity = 0;
  std::optional<Rect> rect;
};

// Where a sprite lands in output pixels; nothing when it has no area. Spans
// sharing an edge meet without a gap or an overlap.
std::optional<Rect> SpriteRect(const engine::DrawItem& item, const Viewport& v);

// The regions to draw again so that the frame of `last` becomes the frame of
// `now` (both in draw order), merged where they overlap; nothing when a whole
// redraw is cheaper.
std::optional<std::vector<Rect>> ChangedRegions(const std::vector<Footprint>& last,
                                                const std::vector<Footprint>& now,
                                                const Viewport& v);

// A hash of everything that shapes a picture's pixels, so that a picture
// replaced in place (same address) is rasterised again.
uint64_t PictureFingerprint(const engine::Picture& picture);
// What tells two contents of one picture apart: the library's version, or for
// a picture outside any library its fingerprint.
uint64_t PictureIdentity(const engine::Picture& picture);

}  // namespace frontend
