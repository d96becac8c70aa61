/*
 * Turns a press and a release into one click on a text. Update remembers whether the press hit a
 * glyph, and the release counts only if it hits one too, though not necessarily the same one. Both
 * tests lay the text out afresh from its renderer, so they follow changes of the text between
 * them.
 */
#include "localization/clickable_text_mt.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "localization/raspored_teksta.h"

void ClickableTextMT::Start() {
  tekst_ = gameObject().Get<engine::TextRenderer>();
}

int ClickableTextMT::ZnakPodTackom(engine::Vec2 screen) const {
  if (!tekst_ || !kamera || tekst_->text().empty()) return -1;
  // Orthographic: the ray meets the text's plane at the point under the pointer.
  const engine::Vec3 svet = kamera->ScreenToWorldPoint({screen.x, screen.y, 0});
  const engine::Vec3 o = gameObject().position();
  const engine::Vec3 s = gameObject().lossyScale();
  // The division below needs a usable scale; a text flattened to nearly zero cannot be hit.
  if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return -1;
  const engine::Vec2 p{(svet.x - o.x) / s.x, (svet.y - o.y) / s.y};
  return raspored_teksta::ZnakNa(raspored_teksta::Rasporedi(*tekst_), p);
}

void ClickableTextMT::Update() {
  const engine::Input& input = engine().input();
  if (input.GetPointerDown()) pritisnut_ = ZnakPodTackom(input.PointerPosition()) >= 0;
  if (!input.GetPointerUp() || !pritisnut_) return;
  pritisnut_ = false;
  const int i = ZnakPodTackom(input.PointerPosition());
  if (i < 0) return;
  engine::Log::Debug(raspored_teksta::RecOko(raspored_teksta::Rasporedi(*tekst_), i));
  engine::Log::Debug("ovde zovi klik");
  for (const auto& akcija : customEventOnTextClick) {
    if (akcija) akcija();
  }
}
