/*
 * Looks up a layer name in a small fixed table and applies its number, with the order red_broj, to
 * the sprite and text renderers on the same object; child objects are not touched.
 */
#include "screens/layer_for_particle.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render.h"

std::optional<int> LayerForParticle::SlojZaIme(std::string_view ime) {
  static constexpr std::pair<std::string_view, int> kSlojevi[] = {
      {"Background", -10}, {"Default", 0}, {"Foreground", 10}, {"UI", 20}};
  for (const auto& [naziv, sloj] : kSlojevi) {
    if (naziv == ime) return sloj;
  }
  return std::nullopt;
}

void LayerForParticle::Start() {
  const std::optional<int> sloj = SlojZaIme(layer);
  if (!sloj) {
    // An unknown name leaves the renderers' sorting as it was.
    engine::Log::Warning("LayerForParticle: nema sloja " + layer);
    return;
  }
  for (auto& c : gameObject().components()) {
    if (auto* s = dynamic_cast<engine::SpriteRenderer*>(c.get())) s->SetSorting(*sloj, red_broj);
    if (auto* t = dynamic_cast<engine::TextRenderer*>(c.get())) t->SetSorting(*sloj, red_broj);
  }
}
