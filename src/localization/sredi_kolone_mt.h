#pragma once

#include <array>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/game_object.h"

// Spreads four columns evenly across the screen's width, 0.7 in from each
// edge, when its object starts; each column keeps its own y and z.
class SrediKoloneMT : public engine::Component {
 public:
  static constexpr float kRazmak = 0.7f;

  std::array<engine::GameObject*, 4> kolone{};
  engine::Camera* HUDCamera = nullptr;

 protected:
  void Start() override;
};
