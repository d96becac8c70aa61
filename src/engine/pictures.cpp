/*
 * Builds pictures from lists of shapes and keeps them in a library by name. Each shape method
 * fills one Shape, appends it and returns the picture, so calls can be chained; shapes stay in the
 * order of the calls. The library owns every picture on the heap and hands out plain pointers to
 * it.
 */
#include "engine/pictures.h"

namespace engine {

namespace {

Shape Make(ShapeKind kind, Color color, Vec2 center = {}, Vec2 size = {}) {
  Shape s;
  s.kind = kind;
  s.color = color;
  s.center = center;
  s.size = size;
  return s;
}

}  // namespace

Picture& Picture::Add(Shape shape) {
  shapes.push_back(std::move(shape));
  return *this;
}

Picture& Picture::Rect(Vec2 c, Vec2 s, Color color) {
  return Add(Make(ShapeKind::Rect, color, c, s));
}

Picture& Picture::RoundRect(Vec2 c, Vec2 s, float radius, Color color) {
  Shape sh = Make(ShapeKind::RoundRect, color, c, s);
  sh.radius = radius;
  return Add(std::move(sh));
}

Picture& Picture::Circle(Vec2 c, float radius, Color color) {
  Shape sh = Make(ShapeKind::Circle, color, c);
  sh.radius = radius;
  return Add(std::move(sh));
}

Picture& Picture::Ring(Vec2 c, float radius, float thickness, Color color) {
  Shape sh = Make(ShapeKind::Ring, color, c);
  sh.radius = radius;
  sh.thickness = thickness;
  return Add(std::move(sh));
}

Picture& Picture::Line(Vec2 a, Vec2 b, float thickness, Color color) {
  Shape sh = Make(ShapeKind::Line, color);
  sh.thickness = thickness;
  sh.points = {a, b};
  return Add(std::move(sh));
}

Picture& Picture::Polygon(std::vector<Vec2> points, Color color) {
  Shape sh = Make(ShapeKind::Polygon, color);
  sh.points = std::move(points);
  return Add(std::move(sh));
}

const Picture* Pictures::Add(std::string name, Picture picture) {
  // Counting up before use makes the first version 1, so 0 stays free for pictures outside a
  // library. Any version the caller's picture carried is overwritten.
  picture.version = ++nextVersion_;
  auto it = pictures_.find(name);
  // Assigns into the existing object instead of replacing the pointer, so pointers from earlier
  // Add or Get calls now see the new content.
  if (it != pictures_.end()) {
    *it->second = std::move(picture);
    return it->second.get();
  }
  auto owned = std::make_unique<Picture>(std::move(picture));
  // Taken before the move, which leaves owned null.
  const Picture* raw = owned.get();
  pictures_.emplace(std::move(name), std::move(owned));
  return raw;
}

const Picture* Pictures::Get(std::string_view name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : it->second.get();
}

}  // namespace engine
