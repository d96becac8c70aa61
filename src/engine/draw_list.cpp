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

float AnimatorScale(const GameObject& o) {
  float k = 1;
  for (const GameObject* p = &o; p; p = p->parent()) {
    if (auto* a = p->Get<Animator>()) k *= a->displayScale();
  }
  return k;
}

}  // namespace

DrawList BuildDrawList(Engine& engine) {
  DrawList list;
  const Screen& screen = engine.screen();
  const std::vector<Camera*> cameras = Camera::All(engine.scene());
  if (!cameras.empty()) list.clear = cameras.front()->background();
  const auto& objects = engine.scene().objects();

  for (Camera* cam : cameras) {
    const float ppu = cam->worldPerPixel() > 0 ? 1.0f / cam->worldPerPixel() : 0.0f;
    std::vector<Sortable> batch;
    size_t seq = 0;
    for (const auto& owned : objects) {
      GameObject* o = owned.get();
      if (!o->activeInHierarchy() || !(cam->cullingMask() & (1u << (o->layer() & 31)))) continue;
      for (auto& c : o->components()) {
        if (!c->enabled()) continue;
        const Vec3 p = o->position();
        const Vec3 s = o->lossyScale();
        const Vec3 sp = cam->WorldToScreenPoint(p);
        if (auto* spr = dynamic_cast<SpriteRenderer*>(c.get())) {
          const Picture* pic = spr->resolved();
          if (!pic || spr->alpha() <= 0) continue;
          const float k = AnimatorScale(*o);
          DrawItem d;
          d.kind = DrawItem::Kind::Sprite;
          d.x = sp.x;
          d.y = static_cast<float>(screen.height) - sp.y;
          d.width = pic->size.x * s.x * ppu * k;
          d.height = pic->size.y * s.y * ppu * k;
          d.color = spr->tint();
          d.color.a *= spr->alpha();
          d.picture = pic;
          d.pictureName = spr->picture();
          batch.push_back({spr->sortingLayer(), spr->order(), seq++, std::move(d)});
        } else if (auto* txt = dynamic_cast<TextRenderer*>(c.get())) {
          if (txt->text().empty() || txt->color().a <= 0) continue;
          const float k = AnimatorScale(*o);
          DrawItem d;
          d.kind = DrawItem::Kind::Text;
          d.x = sp.x;
          d.y = static_cast<float>(screen.height) - sp.y;
          d.height = txt->size() * std::fabs(s.y) * ppu * k;
          d.color = txt->color();
          d.text = txt->text();
          d.role = txt->role();
          d.align = txt->align();
          d.language = txt->language();
          d.boxWidth = txt->boxWidth() * std::fabs(s.x) * ppu * k;
          d.maxLines = txt->maxLines();
          batch.push_back({txt->sortingLayer(), txt->order(), seq++, std::move(d)});
        }
      }
    }
    std::stable_sort(batch.begin(), batch.end(), [](const Sortable& a, const Sortable& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      return a.order < b.order;
    });
    for (auto& b : batch) list.items.push_back(std::move(b.item));
  }
  return list;
}

bool SameLook(const DrawItem& a, const DrawItem& b) {
  return a.kind == b.kind && a.x == b.x && a.y == b.y && a.width == b.width &&
         a.height == b.height && a.color == b.color && a.picture == b.picture && a.text == b.text &&
         a.role == b.role && a.align == b.align && a.language == b.language &&
         a.boxWidth == b.boxWidth && a.maxLines == b.maxLines;
}

}  // namespace engine
