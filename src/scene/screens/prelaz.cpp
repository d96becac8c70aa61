/*
 * Slides and scales a screen's parts between rest values captured once and per-part offsets, and
 * pops a dialog card by scale alone. OnEnable restarts the entrance, Update switches to an exit
 * when it consumes a trigger, and Postavi turns progress from 0 to 1 into transforms. Poses are
 * computed from the stored rest values, not the current transform, so interrupted runs leave no
 * drift.
 */
#include "scene/screens/prelaz.h"

#include <algorithm>

#include "engine/render.h"
#include "engine/time.h"

namespace {

// Fast start, soft landing: t = 0.5 already gives 0.875.
float UlazGlatko(float t) {
  const float u = 1 - t;
  return 1 - u * u * u;
}

float IzlazGlatko(float t) {
  return t * t * t;
}

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

void PrelazEkrana::OnEnable() {
  if (!uhvaceno_) {
    uhvaceno_ = true;
    for (const Deo& d : delovi) {
      // A null part still stores a placeholder, which keeps these lists index-aligned with
      // `delovi`.
      mirovanje_.push_back(d.objekat ? d.objekat->localPosition() : engine::Vec3{});
      razmere_.push_back(d.objekat ? d.objekat->localScale() : engine::Vec3{1, 1, 1});
    }
  }
  // A trigger fired while the screen was away is stale.
  if (auto* a = gameObject().Get<engine::Animator>()) {
    for (const std::string& o : okidaci) a->ResetTrigger(o);
  }
  izlaz_ = -1;
  vreme_ = 0;
  trajanje_ = trajanjeUlaza;
  radi_ = true;
  Postavi(0);
}

bool PrelazEkrana::IdleWithoutInput() const {
  if (radi_) return false;
  const auto* a = gameObject().Get<engine::Animator>();
  if (!a) return true;
  for (const std::string& o : okidaci) {
    // A waiting trigger needs another Update to consume it, so the screen isn't idle yet.
    if (a->triggers().count(o)) return false;
  }
  return true;
}

void PrelazEkrana::Update() {
  if (auto* a = gameObject().Get<engine::Animator>()) {
    for (size_t i = 0; i < okidaci.size(); ++i) {
      // There is no break: waiting triggers are all consumed, and the last in list order decides
      // the exit.
      if (a->ConsumeTrigger(okidaci[i])) {
        izlaz_ = static_cast<int>(i);
        vreme_ = 0;
        trajanje_ = trajanjeIzlaza;
        radi_ = true;
      }
    }
  }
  if (!radi_) return;
  vreme_ += time().deltaTime();
  // A zero length jumps straight to the end pose.
  const float t = std::min(1.0f, trajanje_ > 0 ? vreme_ / trajanje_ : 1.0f);
  Postavi(t);
  if (t >= 1) radi_ = false;
}

void PrelazEkrana::Postavi(float t) {
  for (size_t i = 0; i < delovi.size() && i < mirovanje_.size() && i < razmere_.size(); ++i) {
    const Deo& d = delovi[i];
    if (!d.objekat) continue;
    const engine::Vec3 m = mirovanje_[i];
    const engine::Vec3 r = razmere_[i];
    if (izlaz_ < 0) {
      d.objekat->SetLocalPosition(Lerp(m + d.ulaz, m, UlazGlatko(t)));
      d.objekat->SetLocalScale(r);
    } else {
      const size_t k = static_cast<size_t>(izlaz_);
      const engine::Vec3 cilj = k < d.izlaz.size() ? m + d.izlaz[k] : m;
      const float razmera = k < d.izlazRazmera.size() ? d.izlazRazmera[k] : 1.0f;
      const float u = IzlazGlatko(t);
      d.objekat->SetLocalPosition(Lerp(m, cilj, u));
      // For razmera 0.5 at t = 0.5, u is 0.125 and f is 0.9375.
      const float f = 1 + (razmera - 1) * u;
      d.objekat->SetLocalScale({r.x * f, r.y * f, r.z});
    }
  }
}

void Iskakanje::OnEnable() {
  if (!uhvaceno_) {
    uhvaceno_ = true;
    razmera_ = gameObject().localScale();
  }
  vreme_ = 0;
  radi_ = true;
  gameObject().SetLocalScale({razmera_.x * 0.85f, razmera_.y * 0.85f, razmera_.z});
}

void Iskakanje::Update() {
  if (!radi_) return;
  vreme_ += time().deltaTime();
  const float t = std::min(1.0f, vreme_ / trajanje);
  const float k = 0.85f + 0.15f * UlazGlatko(t);
  gameObject().SetLocalScale({razmera_.x * k, razmera_.y * k, razmera_.z});
  if (t >= 1) radi_ = false;
}
