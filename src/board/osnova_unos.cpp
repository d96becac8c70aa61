// Steering of the shared board engine: the frame handler (Back, arrow keys,
// touches, pointer release), the on-screen buttons, taps and swipes.
#include "board/kontrola_matrice_osnova.h"
#include "board/smer_unosa.h"
#include "common/poruke.h"
#include "common/stanje_igre.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"

namespace {
constexpr float kDometZraka = 30.0f;

bool Aktivan(const engine::GameObject* o) {
  return o && o->activeInHierarchy();
}
}  // namespace

void KontrolaMatriceOsnova::Update() {
  engine::Input& in = input();

  // The order of the tests matters: SkloniReklamu takes the ad down as a side effect, so it is
  // asked only once Back is released, and before krajIgre, so that an ad over an ended game still
  // goes.
  if (in.GetKeyUp(engine::Key::Back) && !poruke::SkloniReklamu(scene()) && !krajIgre) {
    if (StanjeDijaloga::DijalogPrikazan) {
      engine::Log::Info("prikazan je dijalog...preskoci");
    } else {
      ZahtevZaPauzu();
    }
  }

  CitajTastere();
  CitajDodire();
}

void KontrolaMatriceOsnova::CitajTastere() {
  if (pauziran) return;
  engine::Input& in = input();
  // Turns are checked against the last step's direction, not the one now set, which a swipe may
  // have changed without a step.
  const bool vodoravno = JeHorizontalan(prethodniSmerKretanja);
  // Only the first held key in this order is looked at, accepted or not.
  if (in.GetKey(engine::Key::Right)) {
    if (!vodoravno) PrimeniSmer(SmerKretanja::Desno);
  } else if (in.GetKey(engine::Key::Down)) {
    if (vodoravno) PrimeniSmer(SmerKretanja::Dole);
  } else if (in.GetKey(engine::Key::Left)) {
    if (!vodoravno) PrimeniSmer(SmerKretanja::Levo);
  } else if (in.GetKey(engine::Key::Up)) {
    if (vodoravno) PrimeniSmer(SmerKretanja::Gore);
  }
}

void KontrolaMatriceOsnova::CitajDodire() {
  engine::Input& in = input();
  const engine::Vec2 pokazivac = in.PointerPosition();
  if (!krajIgre && !pauziran) {
    for (const engine::Touch& t : in.TouchesBegan()) {
      // An earlier touch of the same frame can step the snake into its death or press pause; the
      // remaining touches are then dropped.
      if (krajIgre || pauziran) break;
      std::string ime = RaycastFunct2DCamera(t.position);
      rez2dKamera = ime;
      if (ime.empty() && Aktivan(svajpObjekat)) {
        pocetnaPozicijaMis = {pokazivac.x, pokazivac.y, 0};
        poceoSvajp = true;
      } else if (ime.empty() && Aktivan(randomObjekat)) {
        pocetnaPozicijaMis = {pokazivac.x, pokazivac.y, 0};
        OdigrajRandom();
      } else if (poceoIgru) {
        KlikNa2DObjekat(ime);
      }
    }
  }

  if (in.GetPointerUp() && !krajIgre) {
    // A release while paused or before play forgets the swipe, so its old start point cannot steer
    // at a later release.
    if (!poceoIgru || pauziran) {
      poceoSvajp = false;
    } else if (poceoSvajp) {
      poceoSvajp = false;
      ProveriSvajp({pokazivac.x, pokazivac.y, 0});
    }
  }
}

std::string KontrolaMatriceOsnova::RaycastFunct2DCamera(engine::Vec2 tach) const {
  if (!HudCamera) return {};
  return HudCamera->RaycastName(tach, kDometZraka);
}

// Takes the turn at once: the pending step is cancelled and Move() runs now instead of after the
// rest of the wait. Once krajIgre is set no step is taken, and zabraniMove stays true for the
// countdown to clear.
void KontrolaMatriceOsnova::PrimeniSmer(SmerKretanja d) {
  zabraniMove = true;
  ZaustaviKorak();
  smerKretanja = d;
  prethodnoKliknuo = true;
  if (!krajIgre) {
    zabraniMove = false;
    Move();
  }
}

void KontrolaMatriceOsnova::KlikNa2DObjekat(const std::string& imeObjekta) {
  const bool vodoravno = JeHorizontalan(prethodniSmerKretanja);
  if (imeObjekta == "Desno" || imeObjekta == "Levo") {
    if (vodoravno) return;
    PrimeniSmer(imeObjekta == "Desno" ? SmerKretanja::Desno : SmerKretanja::Levo);
    poruke::Posalji(scene(), poruke::kKomunikacija, poruke::kVibriraj);
  } else if (imeObjekta == "Gore" || imeObjekta == "Dole") {
    if (!vodoravno) return;
    PrimeniSmer(imeObjekta == "Gore" ? SmerKretanja::Gore : SmerKretanja::Dole);
    poruke::Posalji(scene(), poruke::kKomunikacija, poruke::kVibriraj);
  } else if (imeObjekta == "PauzaDugme") {
    // The countdown is not touched: if one runs, play starts behind the dialog.
    poruke::PustiZvuk(scene(), poruke::zvuk::kKlik);
    ZaustaviKorak();
    pauziran = true;
    poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruke::kUpaliPauzaDijalog);
  }
}

void KontrolaMatriceOsnova::OdigrajRandom() {
  if (!HudCamera) return;
  const engine::Vec2 glava = PozicijaPolja(pozicijaGlaveX, pozicijaGlaveY);
  const engine::Vec3 tap = HudCamera->ScreenToWorldPoint(pocetnaPozicijaMis);
  // SmerTapa answers only across the set direction, hence no axis test here: moving up with the
  // head at x = 2, a tap at x = 3 gives right.
  PrimeniSmer(SmerTapa(smerKretanja, {tap.x, tap.y}, glava));
}

// Only sets the direction, for the next step to use. After a step to the right, a swipe of (-50,
// 10) would reverse the snake, so its smaller upward part is taken and the result is Gore.
void KontrolaMatriceOsnova::ProveriSvajp(engine::Vec3 finalnaPozicijaMisa) {
  smerKretanja = SmerSvajpa(finalnaPozicijaMisa.x - pocetnaPozicijaMis.x,
                            finalnaPozicijaMisa.y - pocetnaPozicijaMis.y, prethodniSmerKretanja);
}
