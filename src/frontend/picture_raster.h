#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/pictures.h"

// Rasterising of the engine's procedural pictures into pixel buffers, with
// anti-aliased edges. Pure C++: usable with or without a window.
//
// Pixel format: one uint32_t per pixel packed as 0xRRGGBBAA (the value, not
// the byte order: SDL_PIXELFORMAT_RGBA8888), with STRAIGHT (not
// premultiplied) alpha. Rows go from the top of the picture downwards.
//
// Geometry: the picture's `size` (world units) maps onto the whole buffer;
// shapes are in the picture's frame (origin at its centre, y up). Shapes are
// painted in list order, each over the ones before ("over" compositing).
// - Rect: centre and size.  RoundRect: corner radius, clamped to half the
//   smaller side.  Circle: centre and radius.
// - Ring: `radius` is the OUTER radius, `thickness` the width inwards.
// - Line: from points[0] to points[1], `thickness` wide, square (butt) ends
//   exactly at the two points; add circles for round ends.
// - Polygon: points in order (either winding), filled by the non-zero rule;
//   fewer than three points draw nothing.
// Edges are anti-aliased by a one-pixel box filter across the edge.

namespace frontend {

// Largest buffer side RasterizePicture makes; larger requests are refused.
constexpr int kMaxRasterSide = 4096;

// How coverage is worked out. Fast fills the pixels a rectangle or rounded
// rectangle covers wholly (kept clear of its edges) without working out their
// coverage; Exact works out every pixel of every shape's box. Both give the
// same pixels, bit for bit: Exact is the reference that Fast is held to.
enum class RasterMode { Fast, Exact };

// Pixels of `picture` at `width` x `height`. An empty vector when a side is
// not positive or above kMaxRasterSide, or the picture's size is not positive.
// A large picture is painted on up to `most` threads (0: one per usable
// core, at most eight).
std::vector<uint32_t> RasterizePicture(const engine::Picture& picture, int width, int height,
                                       RasterMode mode = RasterMode::Fast, int most = 0);

// The processor cores this process may run on (its affinity, not the
// machine's count), at least 1; 1 in a page built without threads.
int UsableCores();

// Channels of a packed pixel (0..255).
constexpr uint8_t PixelR(uint32_t p) {
  return static_cast<uint8_t>(p >> 24);
}
constexpr uint8_t PixelG(uint32_t p) {
  return static_cast<uint8_t>(p >> 16);
}
constexpr uint8_t PixelB(uint32_t p) {
  return static_cast<uint8_t>(p >> 8);
}
constexpr uint8_t PixelA(uint32_t p) {
  return static_cast<uint8_t>(p);
}
constexpr uint32_t PackPixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

}  // namespace frontend
