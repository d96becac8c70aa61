/*
 * Switches on the control variant whose index is saved in the preferences, and lines up separate
 * control objects with the left or right edge of the screen when they start.
 */
#include "board/upravljanje_kontrola.h"

#include <string>

#include "common/kljucevi.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace {
constexpr int kRezervniTip = 2;

// Puts the object's world x on the screen column `ekranX` seen through `kamera`.
void NaIvicu(engine::GameObject& o, const engine::Camera* kamera, float ekranX) {
  if (!kamera) return;
  // Only x is taken from the converted point; the object keeps its own height and depth.
  const engine::Vec3 ivica = kamera->ScreenToWorldPoint({ekranX, 0, 0});
  const engine::Vec3 p = o.position();
  o.SetPosition({ivica.x, p.y, p.z});
}
}  // namespace

// With four variants, a saved 7 falls back to 2; with only two variants the fallback does not
// exist either, and -1 makes Start switch nothing on.
int Upravljanjekontrola::IzaberiTip(int sacuvano, int brojTipova) {
  if (sacuvano >= 0 && sacuvano < brojTipova) return sacuvano;
  return kRezervniTip < brojTipova ? kRezervniTip : -1;
}

void Upravljanjekontrola::Start() {
  const int sacuvano = prefs().GetInt(kljuc::kTipKontrola, 0);
  const int tip = IzaberiTip(sacuvano, static_cast<int>(tipoviKontrola.size()));
  if (tip != sacuvano) {
    engine::Log::Warning("tipKontrola " + std::to_string(sacuvano) + " ne postoji, koristi se " +
                         std::to_string(tip));
  }
  // The other variants are not switched off here, so they must be inactive beforehand.
  if (tip >= 0 && tipoviKontrola[tip]) tipoviKontrola[tip]->SetActive(true);
}

void DesnoNew::Awake() {
  NaIvicu(gameObject(), HudKamera, static_cast<float>(engine().screen().width));
}

void LevoNew::Awake() {
  NaIvicu(gameObject(), HudKamera, 0);
}

void DugmiciLevo::Start() {
  NaIvicu(gameObject(), HUDCamera, 0);
}
