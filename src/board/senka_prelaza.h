#pragma once

#include <string>

#include "board/kontrola_matrice_osnova.h"
#include "common/tipovi_table.h"
#include "engine/component.h"
#include "engine/game_object.h"

// The part of the snake beyond a wrapping edge: while the head moves toward
// the edge it is on (its next step comes back on the other side), a faint copy
// of the head's own picture stands just outside the opposite edge, where the
// head will come in. It reads the board only, and touches its picture only
// when the head, its picture or the board's state changes.
class SenkaPrelaza : public engine::Component {
 public:
  // How strongly the copy shows.
  static constexpr float kProvidnost = 0.35f;

  // ---- Scene wiring; without a picture object nothing is shown.
  KontrolaMatriceOsnova* tabla = nullptr;
  engine::GameObject* senka = nullptr;  // with a SpriteRenderer, hidden at start

 protected:
  void Update() override;
  void OnDisable() override;
  // Idle while the copy shows what the board holds.
  bool IdleWithoutInput() const override;

 private:
  // What the copy shows: the cell beyond the edge and the head's picture, or
  // nothing (an empty picture).
  struct Prikaz {
    poljeMatrice mesto{-1, -1};
    const engine::GameObject* slika = nullptr;  // the head cell's shown child
    bool operator==(const Prikaz&) const = default;
  };
  Prikaz Procitaj() const;

  Prikaz prikazan_;
};
