#pragma once

#include "engine/component.h"

// Follows every frame whether the keys or the pointer were used last, so that
// menus show their keyboard focus only to a player on the keys or a gamepad.
// Which one leads survives a reload (a Restart by key keeps the focus
// showing); the first scene of a process starts with the pointer.
class PracenjeUnosa : public engine::Component {
 protected:
  void Awake() override;
  void Update() override;
  bool IdleWithoutInput() const override { return true; }
};
