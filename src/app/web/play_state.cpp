#include "app/web/play_state.h"

#include <emscripten.h>

#include "app/queries.h"
#include "screens/kontrola_dijaloga_mt.h"
#include "screens/kontrola_ekrana_mt.h"

namespace {

EM_JS(void, js_playing, (int on), {
  if (window.mwPhone) window.mwPhone.playing(on);
});

// A menu screen of the switcher is up.
// It runs every frame: the switcher is looked up by name, not by a walk of
// the whole scene.
bool MenuShown(engine::Engine& e) {
  engine::GameObject* o = e.scene().FindIncludingInactive("Ekrani");
  auto* ekrani = o ? o->Get<KontrolaEkranaMT>() : nullptr;
  if (!ekrani) return false;
  for (engine::GameObject* screen : ekrani->Ekrani) {
    if (screen && screen->activeInHierarchy()) return true;
  }
  return false;
}

}  // namespace

bool GameInPlay(engine::Engine& e) {
  if (KontrolaDijalogaMT::DijalogPrikazan || e.scene().Find("FinishDialog")) return false;
  IzvestajTable* board = queries::BoardInPlay(e);
  return board && !board->IgraZavrsena() && !MenuShown(e);
}

void PlayReport::Update(engine::Engine& engine) {
  const int now = GameInPlay(engine) ? 1 : 0;
  if (now == last_) return;
  last_ = now;
  js_playing(now);
}
