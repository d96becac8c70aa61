#pragma once

#include "engine/component.h"

// The dialog switcher. For now only its class-level flag.
class KontrolaDijalogaMT : public engine::Component {
 public:
  // True while a dialog (or the revive screen) is up.
  inline static bool DijalogPrikazan = false;
};
