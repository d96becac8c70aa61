#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"

// The kind indicator of the special food: one child per kind, at most one shown.
class KontrolaSpecijalkiMT : public engine::Component {
 public:
  std::vector<engine::GameObject*> Deca;

  // Shows indicator `dete` and hides the others (a value out of range hides all).
  void UkljuciDete(int dete);
  void IskljuciSve();
  // The indicator shown, -1 for none.
  int Prikazano() const;
};
