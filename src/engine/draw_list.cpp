/*
 * Turns the active part of the scene into a flat list of items in screen pixels, in painting
 * order. A single walk gathers cameras and drawable components, then each camera filters them by
 * its layer mask, sizes them by its own scale and appends its sorted batch. Sprites and texts
 * share one placement step, so both follow the object's scale and its animators alike. Finished
 * items can then be bounded or compared without going back to the scene.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/pictures.h"

namespace engine {

namespace {

struct Sortable {
  int layer;
  int order;
  size_t seq;
  DrawItem item;
};

// Multiplies the display scales from the object up to its root, so an animated parent also scales
// its children: 0.5 on the parent and 0.8 on the object give 0.4. Without animators the result is
// 1.
float AnimatorScale(const GameObject& o) {
  float k = 1;
  for (const GameObject* p = &o; p; p = p->parent()) {
    // The first animator of each object, as Get<Animator> finds it.
    for (const auto& c : p->components()) {
      if (c->drawRole() != Component::DrawRole::Animator) continue;
      k *= static_cast<const Animator*>(c.get())->displayScale();
      break;
    }
  }
  return k;
}

// An item of `kind` at the object's place on the screen; `scale` and
// `animated` are the object's scale and its animators' display scale.
DrawItem Placed(const GameObject& o, const Camera& cam, const Screen& screen, DrawItem::Kind kind,
                Vec3& scale, float& animated) {
  scale = o.lossyScale();
  animated = AnimatorScale(o);
  const Vec3 sp = cam.WorldToScreenPoint(o.position());
  DrawItem d;
  d.kind = kind;
  d.x = sp.x;
  // Camera points have y upwards while items count it from the top: on a screen 800 high, 200
  // becomes 600.
  d.y = static_cast<float>(screen.height) - sp.y;
  return d;
}

}  // namespace

DrawList BuildDrawList(Engine& engine) {
  DrawList list;
  const Screen& screen = engine.screen();
  // One walk of the scene finds the cameras and everything they may draw.
  struct Drawable {
    GameObject* object;
    SpriteRenderer* sprite;
    TextRenderer* text;
  };
  std::vector<Camera*> cameras;
  std::vector<Drawable> drawables;
  for (const auto& owned : engine.scene().objects()) {
    GameObject* o = owned.get();
    if (!o->activeInHierarchy()) continue;
    for (auto& c : o->components()) {
      if (!c->enabled()) continue;
      switch (c->drawRole()) {
        case Component::DrawRole::Sprite:
          drawables.push_back({o, static_cast<SpriteRenderer*>(c.get()), nullptr});
          break;
        case Component::DrawRole::Text:
          drawables.push_back({o, nullptr, static_cast<TextRenderer*>(c.get())});
          break;
        case Component::DrawRole::Camera:
          cameras.push_back(static_cast<Camera*>(c.get()));
          break;
        case Component::DrawRole::None:
        case Component::DrawRole::Animator:
          break;
      }
    }
  }
  // Cameras of equal depth keep their scene order because the sort is stable.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  if (!cameras.empty()) list.clear = cameras.front()->background();

  for (Camera* cam : cameras) {
    // Pixels per world unit: 0.02 units per pixel give 50. The check avoids dividing by zero and
    // yields items of no size instead.
    const float ppu = cam->worldPerPixel() > 0 ? 1.0f / cam->worldPerPixel() : 0.0f;
    std::vector<Sortable> batch;
    size_t seq = 0;
    for (const Drawable& dr : drawables) {
      GameObject* o = dr.object;
      // The mask on the layer keeps the shift within 32 bits, since a longer shift is undefined.
      if (!(cam->cullingMask() & (1u << (o->layer() & 31)))) continue;
      if (SpriteRenderer* spr = dr.sprite) {
        const Picture* pic = spr->resolved();
        if (!pic || spr->alpha() <= 0) continue;
        Vec3 s;
        float k;
        DrawItem d = Placed(*o, *cam, screen, DrawItem::Kind::Sprite, s, k);
        // A picture 2 units wide at scale 1.5 and 50 pixels per unit becomes 150 pixels. A
        // negative scale stays visible as a negative size.
        d.width = pic->size.x * s.x * ppu * k;
        d.height = pic->size.y * s.y * ppu * k;
        d.color = spr->tint();
        d.color.a *= spr->alpha();
        d.picture = pic;
        d.pictureName = spr->picture();
        batch.push_back({spr->sortingLayer(), spr->order(), seq++, std::move(d)});
      } else if (TextRenderer* txt = dr.text) {
        if (auto d = TextItem(*o, *txt, *cam, screen)) {
          batch.push_back({txt->sortingLayer(), txt->order(), seq++, std::move(*d)});
        }
      }
    }
    // Ties in layer and order keep the order of the scene walk, so the sort must stay stable.
    std::stable_sort(batch.begin(), batch.end(), [](const Sortable& a, const Sortable& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      return a.order < b.order;
    });
    // Sorting ends at the camera: a later camera's items follow all earlier ones, whatever their
    // layers.
    for (auto& b : batch) list.items.push_back(std::move(b.item));
  }
  return list;
}

std::optional<DrawItem> TextItem(const GameObject& o, const TextRenderer& txt, const Camera& cam,
                                 const Screen& screen) {
  if (txt.text().empty() || txt.color().a <= 0) return std::nullopt;
  const float ppu = cam.worldPerPixel() > 0 ? 1.0f / cam.worldPerPixel() : 0.0f;
  Vec3 s;
  float k;
  DrawItem d = Placed(o, cam, screen, DrawItem::Kind::Text, s, k);
  // The absolute value keeps a mirrored object's text at a positive height.
  d.height = txt.size() * std::fabs(s.y) * ppu * k;
  d.color = txt.color();
  d.text = txt.text();
  d.role = txt.role();
  d.align = txt.align();
  d.language = txt.language();
  d.boxWidth = txt.boxWidth() * std::fabs(s.x) * ppu * k;
  d.maxLines = txt.maxLines();
  return d;
}

PixelRect TextBox(const DrawItem& item, const Screen& screen) {
  // The negated test also catches NaN. Text without a box width may reach anywhere, so the whole
  // screen is returned.
  if (!(item.boxWidth > 0)) {
    return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  }
  // With x 300 and width 100, the left edge is 250 when centred, 300 when left-aligned and 200
  // when right-aligned.
  float left = item.x - item.boxWidth / 2;
  if (item.align == TextAlign::Left) left = item.x;
  if (item.align == TextAlign::Right) left = item.x - item.boxWidth;
  // Its lines, and a quarter line above and below for the marks that reach
  // past a line (accents over capitals, Thai vowels, Arabic descenders).
  const float half = item.height * (static_cast<float>(std::max(item.maxLines, 1)) + 0.5f) / 2;
  // Height 20 with two lines gives a half of 25, so y 100 spans 75 to 125.
  return {left, item.y - half, left + item.boxWidth, item.y + half};
}

// Floats are compared exactly, so even the smallest move counts as a different look.
bool SameLook(const DrawItem& a, const DrawItem& b) {
  return a.kind == b.kind && a.x == b.x && a.y == b.y && a.width == b.width &&
         a.height == b.height && a.color == b.color && a.picture == b.picture && a.text == b.text &&
         a.role == b.role && a.align == b.align && a.language == b.language &&
         a.boxWidth == b.boxWidth && a.maxLines == b.maxLines;
}

}  // namespace engine
