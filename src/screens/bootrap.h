#pragma once

#include "engine/component.h"

// Sets the target frame rate to 60 frames per second when its object starts.
class Bootrap : public engine::Component {
 public:
  static constexpr int kSlikaUSekundi = 60;

 protected:
  void Awake() override;
};
