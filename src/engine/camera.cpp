/*
 * Converts between screen pixels and world units for an orthographic view, and finds which
 * collider lies under a screen point. Both conversions scale by worldPerPixel and measure from the
 * screen centre, which shows the position of the camera's object. Raycast turns the pixel into a
 * ray along +z, then walks the scene and tests candidate boxes with center and Contains. The
 * camera setters end in Changed, so the scene is marked as touched.
 */
#include "engine/camera.h"

#include <cmath>
#include <limits>

#include "engine/engine.h"

namespace engine {

void Camera::SetOrthographicSize(float size) {
  // Zero or less keeps the old size, so the view never collapses or flips.
  size_ = size > 0 ? size : size_;
  Changed();
}

void Camera::SetCullingMask(unsigned mask) {
  mask_ = mask;
  Changed();
}

void Camera::SetDepth(int depth) {
  depth_ = depth;
  Changed();
}

void Camera::SetBackground(Color c) {
  background_ = c;
  Changed();
}

float Camera::worldPerPixel() const {
  const Screen& s = engine().screen();
  // With size 5 and height 960 this is 10 / 960, about 0.0104 units per pixel.
  return s.height > 0 ? 2.0f * size_ / static_cast<float>(s.height) : 0.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Screen& s = engine().screen();
  const Vec3 cam = gameObject().position();
  const float k = worldPerPixel();
  return {cam.x + (screen.x - s.width * 0.5f) * k, cam.y + (screen.y - s.height * 0.5f) * k,
          cam.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Screen& s = engine().screen();
  const Vec3 cam = gameObject().position();
  const float k = worldPerPixel();
  // A zero scale cannot be divided by; only the depth is still meaningful.
  if (k == 0) return {0, 0, world.z - cam.z};
  return {(world.x - cam.x) / k + s.width * 0.5f, (world.y - cam.y) / k + s.height * 0.5f,
          world.z - cam.z};
}

Collider* Camera::Raycast(Vec2 screen, float maxDistance) const {
  const Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
  Collider* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  // Raycasts and drawing only read the scene, so they walk it in place.
  for (const auto& owned : scene().objects()) {
    GameObject* o = owned.get();
    // The mask keeps the shift within 0..31, as a wider shift is undefined; layer 33 would test
    // bit 1.
    if (!o->activeInHierarchy() || !(mask_ & (1u << (o->layer() & 31)))) continue;
    for (auto& c : o->components()) {
      auto* col = dynamic_cast<Collider*>(c.get());
      if (!col || !col->enabled()) continue;
      const float d = col->center().z - origin.z;
      // Drops boxes behind the camera; a box exactly at maxDistance still counts, and on equal
      // distance the first one found stays.
      if (d < 0 || d > maxDistance || d >= bestDistance) continue;
      if (!col->Contains({origin.x, origin.y})) continue;
      best = col;
      bestDistance = d;
    }
  }
  return best;
}

std::string Camera::RaycastName(Vec2 screen, float maxDistance) const {
  Collider* c = Raycast(screen, maxDistance);
  return c ? c->gameObject().name() : std::string();
}

std::vector<Camera*> Camera::All(Scene& scene) {
  std::vector<Camera*> cams;
  for (const auto& owned : scene.objects()) {
    GameObject* o = owned.get();
    if (!o->activeInHierarchy()) continue;
    for (auto& c : o->components()) {
      if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled()) cams.push_back(cam);
    }
  }
  // Stable, so cameras of equal depth keep their scene order.
  std::stable_sort(cams.begin(), cams.end(),
                   [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  return cams;
}

Vec3 Collider::center() const {
  const Vec3 p = gameObject().position();
  const Vec3 s = gameObject().lossyScale();
  return {p.x + offset_.x * s.x, p.y + offset_.y * s.y, p.z};
}

bool Collider::Contains(Vec2 w) const {
  const Vec3 c = center();
  const Vec3 s = gameObject().lossyScale();
  // The absolute value keeps mirrored objects hittable: size 2 at scale -3 gives a half width of
  // 3.
  const float hw = std::fabs(size_.x * s.x) * 0.5f;
  const float hh = std::fabs(size_.y * s.y) * 0.5f;
  return w.x >= c.x - hw && w.x <= c.x + hw && w.y >= c.y - hh && w.y <= c.y + hh;
}

}  // namespace engine
