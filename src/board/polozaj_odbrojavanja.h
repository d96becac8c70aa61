#pragma once

#include "board/kontrola_matrice_osnova.h"
#include "engine/component.h"
#include "engine/math.h"

// Places the countdown display, each time it appears, where it hides neither
// the head, the cells the head is about to enter, nor any food, and as little
// of the snake as it can: of nine places spread over the board (its centre
// first), the one farthest from all of them. The display's object should carry this after its Odbrojavanje.
class PolozajOdbrojavanja : public engine::Component {
 public:
  // How many cells ahead of the head count as its path.
  static constexpr int kPutanja = 4;

  KontrolaMatriceOsnova* tabla = nullptr;

  // The chosen place (world position on the board's plane).
  engine::Vec2 NajboljeMesto() const;

 protected:
  void OnEnable() override;
};
