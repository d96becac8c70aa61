/*
 * Places the columns once from the world x of the screen's edges as HUDCamera sees them, so a
 * later change of that camera does not move them.
 */
#include "localization/sredi_kolone_mt.h"

#include "engine/engine.h"

void SrediKoloneMT::Start() {
  if (!HUDCamera) return;
  const float sirina = static_cast<float>(engine().screen().width);
  const float levo = HUDCamera->ScreenToWorldPoint({0, 0, 0}).x;
  const float desno = HUDCamera->ScreenToWorldPoint({sirina, 0, 0}).x;
  const float a = levo + kRazmak;
  const float b = desno - kRazmak;
  // Edges at -3 and 3 give x = -2.3, -0.767, 0.767 and 2.3.
  const float t = (b - a) / 3;
  const float x[4] = {a, a + t, b - t, b};
  for (size_t i = 0; i < kolone.size(); ++i) {
    engine::GameObject* k = kolone[i];
    if (!k) continue;
    engine::Vec3 p = k->position();
    p.x = x[i];
    k->SetPosition(p);
  }
}
