#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "themes/kontrola_matrice_expert.h"

// Theme 3's pop-up by the head that names the effect of a special just eaten
// (faster, slower, longer, shorter): it appears above the head, rises a
// little and fades out. It reads the board's effect counter and changes
// nothing of the play. It sits on a holder that stays active and shows its
// pop-up object only while the pop-up runs.
class NatpisEfekta : public engine::Component {
 public:
  static constexpr double kTrajanje = 1.0;
  static constexpr float kIznadGlave = 0.42f;
  static constexpr float kPodizanje = 0.25f;
  // Half the width of the pop-up's plate.
  static constexpr float kPolaSirine = 0.65f;

  // The text shown, empty while no pop-up runs.
  std::string Prikazano() const;

  // ---- Scene wiring.
  KontrolaMatriceExpert* tabla = nullptr;
  engine::GameObject* natpis = nullptr;  // the pop-up, a child of the holder
  engine::TextRenderer* tekst = nullptr;
  engine::SpriteRenderer* pozadina = nullptr;  // may be missing
  // Names of faster, slower, longer and shorter, in that order; the language
  // tables may replace them.
  std::array<std::string, 4> nazivi{"Faster!", "Slower", "Longer", "Shorter"};

 protected:
  void Start() override;
  void Update() override;
  // Idle while no pop-up runs and no new effect came.
  bool IdleWithoutInput() const override;

 private:
  int vidjenih_ = 0;
  double od_ = -1;  // when the pop-up appeared; -1 while hidden
  engine::Vec2 mesto_{};
  float smer_ = 1;  // 1 rises above the head, -1 sinks below it
};
