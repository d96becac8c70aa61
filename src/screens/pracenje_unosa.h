#pragma once

#include "engine/component.h"

// Follows every frame whether the keys or the pointer were used last, so that
// menus show their keyboard focus only to a player on the keys or a gamepad.
class PracenjeUnosa : public engine::Component {
 protected:
  void Update() override;
  bool IdleWithoutInput() const override { return true; }
};
