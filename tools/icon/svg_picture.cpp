/*
 * Turns a picture's list of shapes into SVG text. PictureToSvg checks the picture's size, fixes
 * one Frame for the whole document and walks the shapes, dropping those with bad numbers or no
 * opacity before Element formats the rest. Element sends positions through Frame::Map and
 * multiplies lengths by the same scale, so both end up in document pixels. An empty string from
 * Element means there is nothing to draw.
 */
#include "tools/icon/svg_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace icon {

namespace {

using engine::Shape;
using engine::ShapeKind;
using engine::Vec2;

// Maps the picture's frame (origin at its centre, y up) onto the document's
// (origin at the top left, y down).
struct Frame {
  // Pixels per picture unit, then half the picture's sides in picture units. In a 1 x 1 picture 64
  // pixels wide, (0.1, 0) maps to (38.4, 32).
  float scale, halfW, halfH;
  Vec2 Map(Vec2 p) const { return {(p.x + halfW) * scale, (halfH - p.y) * scale}; }
};

// The fixed three decimals guarantee a point, so trimming zeros cannot eat into a whole number:
// 100.000 becomes 100. A tiny negative would end as -0 and is written as 0.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
  std::string s = buf;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string Hex(const engine::Color& c) {
  // Clamping keeps each channel to two hex digits, which buf has exactly enough room for.
  auto byte = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

// fill="..." or stroke="..." with its opacity when not opaque.
std::string Paint(const char* what, const engine::Color& c) {
  std::string s = std::string(" ") + what + "=\"" + Hex(c) + "\"";
  if (c.a < 1) s += std::string(" ") + what + "-opacity=\"" + Num(std::max(c.a, 0.0f)) + "\"";
  return s;
}

// Must pass before Element runs: its tests such as w <= 0 are false for NaN. Fields the shape's
// kind does not use count too.
bool Finite(const Shape& s) {
  auto ok = [](float v) { return std::isfinite(v); };
  if (!ok(s.color.r) || !ok(s.color.g) || !ok(s.color.b) || !ok(s.color.a)) return false;
  if (!ok(s.center.x) || !ok(s.center.y) || !ok(s.size.x) || !ok(s.size.y)) return false;
  if (!ok(s.radius) || !ok(s.thickness)) return false;
  return std::all_of(s.points.begin(), s.points.end(),
                     [&](const Vec2& p) { return ok(p.x) && ok(p.y); });
}

// One element for the shape, or nothing when it paints nothing.
std::string Element(const Shape& s, const Frame& f) {
  const float k = f.scale;
  const Vec2 c = f.Map(s.center);
  switch (s.kind) {
    case ShapeKind::Rect:
    case ShapeKind::RoundRect: {
      const float w = std::fabs(s.size.x), h = std::fabs(s.size.y);
      if (w <= 0 || h <= 0) return {};
      std::string e = "<rect x=\"" + Num(c.x - w * k / 2) + "\" y=\"" + Num(c.y - h * k / 2) +
                      "\" width=\"" + Num(w * k) + "\" height=\"" + Num(h * k) + "\"";
      if (s.kind == ShapeKind::RoundRect) {
        // A 0.2 x 0.3 rectangle with radius 1 gets 0.1. SVG takes a missing ry from rx.
        const float r = std::clamp(s.radius, 0.0f, std::min(w, h) / 2);
        if (r > 0) e += " rx=\"" + Num(r * k) + "\"";
      }
      return e + Paint("fill", s.color) + "/>";
    }
    case ShapeKind::Circle: {
      const float r = std::fabs(s.radius);
      if (r <= 0) return {};
      return "<circle cx=\"" + Num(c.x) + "\" cy=\"" + Num(c.y) + "\" r=\"" + Num(r * k) + "\"" +
             Paint("fill", s.color) + "/>";
    }
    case ShapeKind::Ring: {
      const float outer = std::fabs(s.radius);
      // An SVG stroke straddles its path, so the path runs half a width inside the outer edge:
      // radius 0.3 and thickness 0.08 give a path at 0.26.
      const float width = std::clamp(s.thickness, 0.0f, outer);
      if (width <= 0) return {};
      return "<circle cx=\"" + Num(c.x) + "\" cy=\"" + Num(c.y) + "\" r=\"" +
             Num((outer - width / 2) * k) + "\" fill=\"none\"" + Paint("stroke", s.color) +
             " stroke-width=\"" + Num(width * k) + "\"/>";
    }
    case ShapeKind::Line: {
      if (s.points.size() < 2 || s.thickness <= 0) return {};
      const Vec2 a = f.Map(s.points[0]), b = f.Map(s.points[1]);
      if (a.x == b.x && a.y == b.y) return {};
      return "<line x1=\"" + Num(a.x) + "\" y1=\"" + Num(a.y) + "\" x2=\"" + Num(b.x) + "\" y2=\"" +
             Num(b.y) + "\"" + Paint("stroke", s.color) + " stroke-width=\"" +
             Num(s.thickness * k) + "\" stroke-linecap=\"butt\"/>";
    }
    case ShapeKind::Polygon: {
      if (s.points.size() < 3) return {};
      std::string pts;
      for (const Vec2& p : s.points) {
        const Vec2 m = f.Map(p);
        if (!pts.empty()) pts += ' ';
        pts += Num(m.x) + "," + Num(m.y);
      }
      return "<polygon points=\"" + pts + "\"" + Paint("fill", s.color) +
             " fill-rule=\"nonzero\"/>";
    }
  }
  return {};
}

}  // namespace

std::string PictureToSvg(const engine::Picture& picture, int pixels) {
  const Vec2 size = picture.size;
  if (pixels <= 0 || !std::isfinite(size.x) || !std::isfinite(size.y) || !(size.x > 0) ||
      !(size.y > 0)) {
    return {};
  }
  // The width alone sets the scale: a 2 x 1 picture at 96 pixels gets 48 per unit and is 48 high.
  const Frame f{pixels / size.x, size.x / 2, size.y / 2};
  const std::string w = Num(size.x * f.scale), h = Num(size.y * f.scale);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
  for (const Shape& s : picture.shapes) {
    if (!Finite(s) || s.color.a <= 0) continue;
    const std::string e = Element(s, f);
    if (!e.empty()) svg += "  " + e + "\n";
  }
  // With no shape left this is still a complete document.
  return svg + "</svg>\n";
}

}  // namespace icon
