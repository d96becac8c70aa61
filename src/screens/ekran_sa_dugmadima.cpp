#include "screens/ekran_sa_dugmadima.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/poruke.h"
#include "common/stanje_igre.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/time.h"

namespace {

constexpr float kDometZraka = 30.0f;

void ZaSvakiPotomak(engine::GameObject& koren, const std::function<void(engine::GameObject&)>& fn) {
  for (engine::GameObject* c : koren.children()) {
    fn(*c);
    ZaSvakiPotomak(*c, fn);
  }
}

// The active object named `ime` in the subtree of `koren`, or null.
engine::GameObject* AktivanUPodstablu(engine::GameObject& koren, std::string_view ime) {
  for (engine::GameObject* c : koren.children()) {
    if (!c->activeSelf()) continue;
    if (c->name() == ime) return c;
    if (engine::GameObject* o = AktivanUPodstablu(*c, ime)) return o;
  }
  return nullptr;
}

}  // namespace

PravilaDugmadi PravilaEkrana() {
  return {false, IzgledPritiska::Uvek, true, 0};
}
PravilaDugmadi PravilaPocetnog() {
  return {true, IzgledPritiska::BezDijaloga, true, 0};
}
PravilaDugmadi PravilaLoadera() {
  return {false, IzgledPritiska::BezDijaloga, true, 0};
}
PravilaDugmadi PravilaDijaloga() {
  return {false, IzgledPritiska::Uvek, false, 0};
}
PravilaDugmadi PravilaShopa() {
  return {true, IzgledPritiska::Nikad, false, 0.135f};
}

EkranSaDugmadimaMT* EkranSaDugmadimaMT::NaVrhu() {
  return upaljeni_.empty() ? nullptr : upaljeni_.back();
}

EkranSaDugmadimaMT::~EkranSaDugmadimaMT() {
  std::erase(upaljeni_, this);
}

void EkranSaDugmadimaMT::PratiUnos(const engine::Input& in) {
  using engine::Key;
  for (Key k : {Key::Right, Key::Left, Key::Up, Key::Down, Key::Enter, Key::Back}) {
    if (in.GetKeyDown(k)) tasteri_ = true;
  }
  if (in.GetPointerDown()) tasteri_ = false;
}

bool EkranSaDugmadimaMT::IdleWithoutInput() const {
  // A release that waits for the frame after its press needs that frame.
  if (pustanjeCeka_) return false;
  if (NaVrhu() != this) return fokusirano_ == nullptr;
  if (pravila_.zakljucavanje && !mozeKlik) return fokusirano_ == nullptr;
  if (!fokusirano_ || !fokusirano_->activeInHierarchy()) return !tasteri_;
  const engine::Vec3 c = fokusirano_->Get<engine::Collider>()->center();
  return c == fokusCentar_ && fokusirano_->lossyScale() == fokusRazmera_;
}

void EkranSaDugmadimaMT::OnEnable() {
  std::erase(upaljeni_, this);
  upaljeni_.push_back(this);
  pokazivacDole_ = false;
  pustanjeCeka_ = false;
  pritisnutTasterom_.clear();
  kadarOtvaranja_ = time().frameCount();
}

void EkranSaDugmadimaMT::OnDisable() {
  std::erase(upaljeni_, this);
  // A button held down when the screen goes away returns to its released look.
  if (!rez2dKamera.empty()) PostaviPritisak(rez2dKamera, false);
  if (!pritisnutTasterom_.empty()) PostaviPritisak(pritisnutTasterom_, false);
  pritisnutTasterom_.clear();
  pokazivacDole_ = false;
  pustanjeCeka_ = false;
  SakrijFokus();
}

void EkranSaDugmadimaMT::Update() {
  if (time().frameCount() == kadarOtvaranja_) return;
  CitajPokazivac();
  // Back that something above took (or takes, later in this frame) is still
  // this screen's to note.
  if (input().GetKeyUp(engine::Key::Back) &&
      (NaVrhu() != this || (kadarEscape_ == time().frameCount() && escapeMotor_ == &engine()))) {
    EscapeIspod();
  }
  if (NaVrhu() != this) {
    // Only the screen on top shows a focus; this one keeps its place.
    if (fokusirano_) SakrijFokus();
    return;
  }
  CitajTastere();
  // The focus follows its button when the button moves or grows (a card
  // popping in); nothing is touched while it stands still.
  if (fokusirano_ && fokusirano_->activeInHierarchy()) {
    auto* col = fokusirano_->Get<engine::Collider>();
    const engine::Vec3 c = col->center();
    const engine::Vec3 s = fokusirano_->lossyScale();
    if (!(c == fokusCentar_) || !(s == fokusRazmera_)) Fokusiraj(fokusirano_);
  }
}

std::string EkranSaDugmadimaMT::Pogodak(engine::Vec2 tacka) const {
  return HudCamera ? HudCamera->RaycastName(tacka, kDometZraka) : std::string();
}

bool EkranSaDugmadimaMT::PrikaziPritisak() const {
  switch (pravila_.izgled) {
    case IzgledPritiska::Uvek:
      return true;
    case IzgledPritiska::BezDijaloga:
      return !StanjeDijaloga::DijalogPrikazan;
    case IzgledPritiska::Nikad:
      return false;
  }
  return false;
}

void EkranSaDugmadimaMT::PostaviPritisak(std::string_view ime, bool pritisnut) {
  if (!JeDugme(ime)) return;
  // A button of this screen first: dialogs share button names.
  engine::GameObject* o = AktivanUPodstablu(gameObject(), ime);
  if (!o) o = Find(ime);
  if (!o) return;
  if (auto* a = o->Get<engine::Animator>()) a->SetBool(poruke::kKliknuo, pritisnut);
}

void EkranSaDugmadimaMT::CitajPokazivac() {
  engine::Input& in = input();
  const bool otkljucano = !pravila_.zakljucavanje || mozeKlik;
  // A release kept from the frame of its press (a tap whose press and
  // release both came between two frames) counts now, where it was.
  if (pustanjeCeka_) {
    pustanjeCeka_ = false;
    if (pokazivacDole_) Pusti(tackaPustanja_, otkljucano);
  }
  const bool dole = in.GetPointerDown();
  if (dole) {
    if (!otkljucano) {
      rez2dKamera.clear();
      pokazivacDole_ = false;
    } else {
      // The pointer takes over from the keyboard: the focus hides, and the
      // keys start again from the first button.
      Fokusiraj(nullptr);
      zapamceno_ = nullptr;
      rez2dKamera = Pogodak(in.PointerPosition());
      vremePritiska_ = time().realtimeSinceStartup();
      pokazivacDole_ = true;
      if (PrikaziPritisak()) PostaviPritisak(rez2dKamera, true);
    }
  }
  if (!in.GetPointerUp() || !pokazivacDole_) return;
  if (dole && !pravila_.pustanjeUKadruPritiska) {
    // The press frame handles no release: it waits for the next frame.
    pustanjeCeka_ = true;
    tackaPustanja_ = in.PointerPosition();
    return;
  }
  Pusti(in.PointerPosition(), otkljucano);
}

void EkranSaDugmadimaMT::Pusti(engine::Vec2 tacka, bool otkljucano) {
  pokazivacDole_ = false;
  if (!otkljucano) return;
  const std::string ime = Pogodak(tacka);
  PostaviPritisak(rez2dKamera, false);
  const bool kratko =
      pravila_.najduziTap <= 0 ||
      !engine::AtLeast(time().realtimeSinceStartup() - vremePritiska_, pravila_.najduziTap);
  if (ime == rez2dKamera && kratko) KlikNa2DObjekat(ime);
}

void EkranSaDugmadimaMT::CitajTastere() {
  engine::Input& in = input();
  const int64_t kadar = time().frameCount();
  const void* motor = &engine();
  if (in.GetKeyUp(engine::Key::Back) && (kadarEscape_ != kadar || escapeMotor_ != motor)) {
    kadarEscape_ = kadar;
    escapeMotor_ = motor;
    Escape();
    return;
  }
  const bool otkljucano = !pravila_.zakljucavanje || mozeKlik;
  if (!otkljucano) {
    // A locked screen shows no focus: nothing on it can be clicked yet.
    if (fokusirano_) SakrijFokus();
    return;
  }
  const bool imaFokus = fokusirano_ && fokusirano_->activeInHierarchy();
  if (!imaFokus) {
    // The first key shows the focus on the first button; an arrow moves it
    // on from there at once, Enter only shows it (it never clicks a button
    // the player has not seen focused). While the keys lead, the focus shows
    // without a key.
    const bool strelica = in.GetKeyDown(engine::Key::Right) || in.GetKeyDown(engine::Key::Left) ||
                          in.GetKeyDown(engine::Key::Up) || in.GetKeyDown(engine::Key::Down);
    const bool taster = strelica || in.GetKeyDown(engine::Key::Enter);
    if (!taster && !(tasteri_ && !in.GetPointer())) return;
    Fokusiraj(PocetnoDugme(Dugmad()));
    if (!strelica || !fokusirano_) return;
  }
  if (in.GetKeyDown(engine::Key::Right)) PomeriFokus(1, 0);
  if (in.GetKeyDown(engine::Key::Left)) PomeriFokus(-1, 0);
  if (in.GetKeyDown(engine::Key::Up)) PomeriFokus(0, 1);
  if (in.GetKeyDown(engine::Key::Down)) PomeriFokus(0, -1);
  if (in.GetKeyDown(engine::Key::Enter) && fokusirano_ && otkljucano) {
    pritisnutTasterom_ = fokusirano_->name();
    if (PrikaziPritisak()) PostaviPritisak(pritisnutTasterom_, true);
  }
  if (in.GetKeyUp(engine::Key::Enter) && !pritisnutTasterom_.empty()) {
    const std::string ime = pritisnutTasterom_;
    pritisnutTasterom_.clear();
    PostaviPritisak(ime, false);
    if (!otkljucano) return;
    // As a finger: the release counts when it is still on the same button.
    if (fokusirano_ && fokusirano_->name() == ime && fokusirano_->activeInHierarchy()) {
      KlikNa2DObjekat(ime);
    }
  }
}

std::vector<engine::GameObject*> EkranSaDugmadimaMT::Dugmad() const {
  std::vector<engine::GameObject*> dugmad;
  ZaSvakiPotomak(gameObject(), [&](engine::GameObject& o) {
    if (PrimaFokus(o.name()) && o.activeInHierarchy() && o.Get<engine::Collider>()) {
      dugmad.push_back(&o);
    }
  });
  // Reading order: top row first, left to right.
  std::stable_sort(dugmad.begin(), dugmad.end(), [](engine::GameObject* a, engine::GameObject* b) {
    const engine::Vec3 pa = a->Get<engine::Collider>()->center();
    const engine::Vec3 pb = b->Get<engine::Collider>()->center();
    if (std::fabs(pa.y - pb.y) > 0.05f) return pa.y > pb.y;
    return pa.x < pb.x;
  });
  return dugmad;
}

engine::GameObject* EkranSaDugmadimaMT::PocetnoDugme(
    const std::vector<engine::GameObject*>& dugmad) const {
  // Back on a screen, the keys go on from the button they were on.
  if (zapamceno_ && std::find(dugmad.begin(), dugmad.end(), zapamceno_) != dugmad.end()) {
    return zapamceno_;
  }
  for (engine::GameObject* d : dugmad) {
    if (d->name() == pocetnoDugme) return d;
  }
  return dugmad.empty() ? nullptr : dugmad.front();
}

void EkranSaDugmadimaMT::SakrijFokus() {
  if (fokusirano_) zapamceno_ = fokusirano_;
  Fokusiraj(nullptr);
}

void EkranSaDugmadimaMT::Fokusiraj(engine::GameObject* dugme) {
  fokusirano_ = dugme;
  if (!fokus) return;
  if (!dugme) {
    if (fokus->activeSelf()) fokus->SetActive(false);
    return;
  }
  auto* col = dugme->Get<engine::Collider>();
  const engine::Vec3 c = col->center();
  const engine::Vec3 s = dugme->lossyScale();
  fokusCentar_ = c;
  fokusRazmera_ = s;
  // Slightly in front of the button, sized to its collider.
  fokus->SetPosition({c.x, c.y, dugme->position().z - 0.01f});
  const engine::Vec2 velicina{col->size().x * s.x, col->size().y * s.y};
  if (velicinaFokusa) {
    velicinaFokusa(*fokus, velicina);
  } else {
    const engine::Vec3 r = fokus->parent() ? fokus->parent()->lossyScale() : engine::Vec3{1, 1, 1};
    fokus->SetLocalScale({velicina.x / r.x, velicina.y / r.y, 1});
  }
  if (!fokus->activeSelf()) fokus->SetActive(true);
  Changed();
}

void EkranSaDugmadimaMT::PomeriFokus(int dx, int dy) {
  const std::vector<engine::GameObject*> dugmad = Dugmad();
  if (dugmad.empty()) return;
  if (std::find(dugmad.begin(), dugmad.end(), fokusirano_) == dugmad.end()) {
    Fokusiraj(PocetnoDugme(dugmad));
    return;
  }
  // The nearest button in the arrow's direction; distance across the
  // direction counts double, so that a row or column is followed first. The
  // distance across is measured to the button's edge, so a wide button (Play
  // under two tiles) lies straight below each of them.
  //
  // A button is in the arrow's direction only when it starts beyond the
  // focused one's edge and the gap across between the two is no wider than
  // the gap ahead: Left from the first tile of a row has nothing to go to
  // (no drop to a corner button below), nor has Right from the wide Play
  // button, while Up from a small corner button still reaches Play.
  const auto* odCol = fokusirano_->Get<engine::Collider>();
  const engine::Vec3 od = odCol->center();
  const engine::Vec3 odR = fokusirano_->lossyScale();
  const float odPolaSirine = std::fabs(odCol->size().x * odR.x) / 2;
  const float odPolaVisine = std::fabs(odCol->size().y * odR.y) / 2;
  engine::GameObject* najbolje = nullptr;
  float najmanje = 0;
  for (engine::GameObject* d : dugmad) {
    if (d == fokusirano_) continue;
    const auto* col = d->Get<engine::Collider>();
    const engine::Vec3 p = col->center();
    const engine::Vec3 r = d->lossyScale();
    const float napred =
        (p.x - od.x) * static_cast<float>(dx) + (p.y - od.y) * static_cast<float>(dy);
    if (napred <= 0.01f) continue;
    const float polaSirine = std::fabs(col->size().x * r.x) / 2;
    const float polaVisine = std::fabs(col->size().y * r.y) / 2;
    const float uzduz = dy != 0 ? polaVisine + odPolaVisine : polaSirine + odPolaSirine;
    const float poprekoObe = dy != 0 ? polaSirine + odPolaSirine : polaVisine + odPolaVisine;
    const float razmakNapred = napred - uzduz;
    const float razmakPopreko =
        std::max(0.0f, (dy != 0 ? std::fabs(p.x - od.x) : std::fabs(p.y - od.y)) - poprekoObe);
    if (razmakNapred < -0.01f || razmakPopreko > std::max(0.0f, razmakNapred)) continue;
    const float popreko = dy != 0 ? std::max(0.0f, std::fabs(p.x - od.x) - polaSirine)
                                  : std::max(0.0f, std::fabs(p.y - od.y) - polaVisine);
    const float mera = napred + 2 * popreko;
    if (!najbolje || mera < najmanje) {
      najbolje = d;
      najmanje = mera;
    }
  }
  if (najbolje) Fokusiraj(najbolje);
}

void EkranSaDugmadimaMT::PustiKlik() {
  poruke::PustiZvuk(scene(), poruke::zvuk::kKlik);
}

void EkranSaDugmadimaMT::Zatvori() {
  gameObject().SetActive(false);
}
