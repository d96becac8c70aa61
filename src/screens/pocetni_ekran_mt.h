#pragma once

#include "engine/component.h"

// The start screen. For now only the chosen theme index.
class PocetniEkranMT : public engine::Component {
 public:
  // Theme in play: 0 plain blocks, 1 classic, 2 three foods, 3 coloured.
  inline static int temaBroj = 0;
};
