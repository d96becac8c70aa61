/*
 * Shifts two groups of screen objects apart by 0.7 each in local y; the shift adds to the current
 * position, so a second call moves them again.
 */
#include "screens/visok_ekran.h"

namespace {
constexpr float kPomakVisokogEkrana = 0.7f;

void Pomeri(const std::vector<engine::GameObject*>& objekti, float dy) {
  for (engine::GameObject* o : objekti) {
    if (!o) continue;
    engine::Vec3 p = o->localPosition();
    p.y += dy;
    o->SetLocalPosition(p);
  }
}
}  // namespace

void RazmakniZaVisokEkran(const std::vector<engine::GameObject*>& gore,
                          const std::vector<engine::GameObject*>& dole) {
  Pomeri(gore, kPomakVisokogEkrana);
  Pomeri(dole, -kPomakVisokogEkrana);
}
