/*
 * Decides by aspect ratio whether the screen is tall, and if so adjusts cameras, backdrops and the
 * wired screens once at start.
 */
#include "screens/samsung_s8_settings.h"

#include "engine/engine.h"

bool SamsungS8Settings::VisokEkran(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  // 1080 x 2220 gives about 0.49 and is tall; 1080 x 1920 gives 0.5625 and is not.
  return static_cast<float>(width) / static_cast<float>(height) < kGranica;
}

void SamsungS8Settings::Start() {
  const engine::Screen& s = engine().screen();
  if (!VisokEkran(s.width, s.height)) return;
  for (engine::Camera* c : {mainCamera, hudCamera}) {
    if (c) c->SetOrthographicSize(kVelicinaKamere);
  }
  std::vector<engine::GameObject*> pozadine = ostalePozadine;
  pozadine.push_back(background);
  pozadine.push_back(splash);
  for (engine::GameObject* o : pozadine) {
    if (o) o->SetLocalScale({kRazmeraPozadine, kRazmeraPozadine, 1});
  }
  for (const std::function<void()>* fix :
       {&settScreen, &startScreen, &shopScreen, &languageScreen}) {
    // Calling an empty `std::function` would throw, so unwired screens are skipped.
    if (*fix) (*fix)();
  }
}
