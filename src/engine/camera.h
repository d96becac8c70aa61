#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

// Orthographic cameras looking along +z, and box colliders that their rays
// hit. Screen points are pixels of the engine's screen with y upwards.

namespace engine {

class Collider;

class Camera : public Component {
 public:
  DrawRole drawRole() const override { return DrawRole::Camera; }
  // Half the height of the view in world units.
  float orthographicSize() const { return size_; }
  void SetOrthographicSize(float size);
  // Layers (bit i for layer i) this camera draws and hit-tests.
  unsigned cullingMask() const { return mask_; }
  void SetCullingMask(unsigned mask);
  // Cameras draw in increasing depth; the first one clears the screen.
  int depth() const { return depth_; }
  void SetDepth(int depth);
  Color background() const { return background_; }
  void SetBackground(Color c);

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // World units per screen pixel.
  float worldPerPixel() const;

  // The collider hit first by a ray from the screen point, nearest to the
  // camera first, within `maxDistance`; null when none.
  Collider* Raycast(Vec2 screen, float maxDistance) const;
  // Name of that collider's object, or "".
  std::string RaycastName(Vec2 screen, float maxDistance) const;

  // Every active camera, in drawing order.
  static std::vector<Camera*> All(class Scene& scene);

 private:
  float size_ = 5;
  unsigned mask_ = ~0u;
  int depth_ = 0;
  Color background_{0, 0, 0, 1};
};

// An axis-aligned box in the object's plane, scaled with the object.
class Collider : public Component {
 public:
  explicit Collider(Vec2 size = {1, 1}, Vec2 offset = {}) : size_(size), offset_(offset) {}
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  Vec2 offset() const { return offset_; }
  // World centre of the box.
  Vec3 center() const;
  bool Contains(Vec2 worldPoint) const;

 private:
  Vec2 size_;
  Vec2 offset_;
};

}  // namespace engine
