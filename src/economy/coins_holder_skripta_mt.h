#pragma once

#include "engine/component.h"

// Arranges a coin-counter widget for one of three looks: child 0 is the coin
// icon, child 1 holds five parts (its children 0 to 4). Handler
// `PodesiDugme` (int state 1, 2 or 3); any other state changes nothing.
class CoinsHolderSkriptaMT : public engine::Component {
 public:
  CoinsHolderSkriptaMT();
  void PodesiDugme(int stanje);
};
