#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

// Pictures are made by code: a size in world units and a list of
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
  // Adds or replaces a picture that `make` draws when it is first asked for
  // (by Get or all): most of the game's hundreds of pictures are not drawn at
  // its start, and a page on a phone's core starts the sooner for it. The
  // version is given now, as Add gives it. A picture already drawn is
  // replaced at once, in place: whoever holds it sees the new one.
  void Add(std::string name, std::function<Picture()> make);
  const Picture* Get(std::string_view name) const;
  // Whether a picture of that name is in the library, made or not.
  bool Has(std::string_view name) const { return pictures_.count(name) > 0; }
  size_t size() const { return pictures_.size(); }
  // Every picture, each made first if it was not yet.
  const std::map<std::string, std::unique_ptr<Picture>, std::less<>>& all() const;

 private:
  // Draws the picture of that name into `picture` if it waits to be made.
  void Make(const std::string& name, Picture& picture) const;

  std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
  // The pictures not made yet, by name; their entries above hold the version.
  mutable std::map<std::string, std::function<Picture()>, std::less<>> pending_;
  uint64_t nextVersion_ = 0;
};

}  // namespace engine
