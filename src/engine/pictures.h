#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

// Pictures are made by code at start: a size in world units and a list of
// filled shapes in the picture's own frame (origin at its centre, y up, world
// units). Backends rasterise them; sprites refer to them by name.

namespace engine {

enum class ShapeKind { Rect, RoundRect, Circle, Ring, Line, Polygon };

struct Shape {
  ShapeKind kind = ShapeKind::Rect;
  Color color;
  Vec2 center;               // Rect, RoundRect, Circle, Ring
  Vec2 size;                 // Rect, RoundRect
  float radius = 0;          // RoundRect corners, Circle, Ring outer radius
  float thickness = 0;       // Ring width, Line width
  std::vector<Vec2> points;  // Line: two ends; Polygon: the corners in order
};

struct Picture {
  Vec2 size{1, 1};
  std::vector<Shape> shapes;
  // Set by Pictures::Add, new on every add or replacement, so that a backend
  // can tell a replaced picture from the one it cached; 0 for a picture that
  // is not in a library.
  uint64_t version = 0;

  Picture& Add(Shape shape);
  Picture& Rect(Vec2 center, Vec2 size, Color color);
  Picture& RoundRect(Vec2 center, Vec2 size, float radius, Color color);
  Picture& Circle(Vec2 center, float radius, Color color);
  Picture& Ring(Vec2 center, float radius, float thickness, Color color);
  Picture& Line(Vec2 a, Vec2 b, float thickness, Color color);
  Picture& Polygon(std::vector<Vec2> points, Color color);
};

class Pictures {
 public:
  // Adds or replaces a picture. Pointers handed out stay valid.
  const Picture* Add(std::string name, Picture picture);
  const Picture* Get(std::string_view name) const;
  size_t size() const { return pictures_.size(); }
  const std::map<std::string, std::unique_ptr<Picture>, std::less<>>& all() const {
    return pictures_;
  }

 private:
  std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
  uint64_t nextVersion_ = 0;
};

}  // namespace engine
