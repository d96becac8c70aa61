#pragma once

#include "engine/component.h"

// The separator lines between the shop's list entries: its children, in order.
class KontrolaDividera : public engine::Component {
 public:
  // Child i shows exactly when i < broj - 1: the lines between `broj` entries.
  void PodesiDividere(int broj);
};
