#pragma once

#include "engine/component.h"
#include "engine/game_object.h"

// The menu music: when its object becomes active it switches one of its two
// tracks on, each with an even chance. The other track is left as it is.
class Muzika : public engine::Component {
 public:
  engine::GameObject* dete1 = nullptr;
  engine::GameObject* dete2 = nullptr;

 protected:
  void OnEnable() override;
};
