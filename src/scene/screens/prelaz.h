#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"

// Short animations of the menus, driven by the screen's animator triggers and
// by activation. Each moved object has a resting place (taken when the
// animation starts for the first time) and an offset per animation; the
// offsets ease in or out over the animation's length.
class PrelazEkrana : public engine::Component {
 public:
  struct Deo {
    engine::GameObject* objekat = nullptr;
    // Where the part comes from when the screen opens.
    engine::Vec3 ulaz{};
    // Where it goes on each trigger, in the order of `okidaci`.
    std::vector<engine::Vec3> izlaz;
    // The scale it shrinks or grows to on each trigger (1 where missing).
    std::vector<float> izlazRazmera;
  };
  // Trigger names of the screen's animator, one per exit.
  std::vector<std::string> okidaci;
  std::vector<Deo> delovi;
  float trajanjeUlaza = 0.3f;
  float trajanjeIzlaza = 0.4f;

 protected:
  void OnEnable() override;
  void Update() override;
  bool IdleWithoutInput() const override;

 private:
  void Postavi(float t);
  bool uhvaceno_ = false;
  std::vector<engine::Vec3> mirovanje_;
  std::vector<engine::Vec3> razmere_;
  float vreme_ = 0;
  float trajanje_ = 0;
  int izlaz_ = -1;  // -1 while entering
  bool radi_ = false;
};

// A dialog's card pops in: it grows from 85% to full size in a moment.
class Iskakanje : public engine::Component {
 public:
  float trajanje = 0.16f;

 protected:
  void OnEnable() override;
  void Update() override;
  bool IdleWithoutInput() const override { return !radi_; }

 private:
  bool uhvaceno_ = false;
  engine::Vec3 razmera_{1, 1, 1};
  float vreme_ = 0;
  bool radi_ = false;
};
