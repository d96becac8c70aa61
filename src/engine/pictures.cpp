/*
 * Builds pictures as lists of shapes and keeps them by name in a library that can put off drawing
 * them. A deferred entry is an empty picture with its version already set, plus a function in the
 * waiting list; the first lookup, or a request for all, runs that function and fills the same
 * object. Since entries are overwritten in place, pointers handed out earlier show the current
 * picture.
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
  picture.version = ++nextVersion_;
  // Drops a function still waiting under this name; otherwise the next Get would draw its older
  // picture over this one.
  pending_.erase(name);
  auto it = pictures_.find(name);
  if (it != pictures_.end()) {
    *it->second = std::move(picture);
    return it->second.get();
  }
  auto owned = std::make_unique<Picture>(std::move(picture));
  const Picture* raw = owned.get();
  pictures_.emplace(std::move(name), std::move(owned));
  return raw;
}

void Pictures::Add(std::string name, std::function<Picture()> make) {
  if (!make) return;
  if (pictures_.count(name) > 0 && pending_.count(name) == 0) {
    // Drawn already, so perhaps held by a sprite that will not ask again:
    // replaced in place at once.
    Add(std::move(name), make());
    return;
  }
  // An empty picture holds the place, and the version, until it is made.
  Add(name, Picture{});
  // Stored last, because the Add above clears the waiting entry of this name.
  pending_.insert_or_assign(std::move(name), std::move(make));
}

void Pictures::Make(const std::string& name, Picture& picture) const {
  auto p = pending_.find(name);
  if (p == pending_.end()) return;
  // Out of the waiting list first: drawing it may ask for other pictures.
  const std::function<Picture()> make = std::move(p->second);
  pending_.erase(p);
  const uint64_t version = picture.version;
  picture = make();
  // The drawn picture brings its own version, 0 by default. An entry numbered 7 when it was added
  // stays 7 after drawing, so making it does not look like a replacement.
  picture.version = version;
}

const Picture* Pictures::Get(std::string_view name) const {
  auto it = pictures_.find(name);
  if (it == pictures_.end()) return nullptr;
  if (!pending_.empty()) Make(it->first, *it->second);
  return it->second.get();
}

const std::map<std::string, std::unique_ptr<Picture>, std::less<>>& Pictures::all() const {
  // Inserting into a std::map keeps iterators valid, so a function that adds new pictures while it
  // draws does not upset this loop.
  for (const auto& [name, picture] : pictures_) {
    if (pending_.empty()) break;
    Make(name, *picture);
  }
  return pictures_;
}

}  // namespace engine
