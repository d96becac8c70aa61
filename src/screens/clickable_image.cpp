/*
 * Takes a press and a release as a click only if both hit the collider; without a camera or
 * collider nothing is hit.
 */
#include "screens/clickable_image.h"

#include "engine/game_object.h"
#include "engine/input.h"

bool ClickableImage::Pogodjen() const {
  auto* col = gameObject().Get<engine::Collider>();
  if (!HudCamera || !col) return false;
  const engine::Vec2 p = input().PointerPosition();
  const engine::Vec3 w = HudCamera->ScreenToWorldPoint({p.x, p.y, 0});
  return col->Contains({w.x, w.y});
}

void ClickableImage::Update() {
  if (input().GetPointerDown()) pritisnuto_ = Pogodjen();
  if (!input().GetPointerUp() || !pritisnuto_) return;
  // Cleared before the second test, so a release off the picture also ends the press.
  pritisnuto_ = false;
  if (!Pogodjen()) return;
  // A copy: an action may change the list.
  const auto akcije = customEventOnImageClick;
  for (const auto& a : akcije) {
    if (a) a();
  }
}
