#pragma once

#include <functional>
#include <vector>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/game_object.h"

// Tall screens (narrower than 0.55 of their height, such as 1080 x 2220):
// when its object starts, shows more of the world with the main camera,
// scales the background and the splash up to fill it, and lets the four
// screens with objects near the edges move them apart.
class SamsungS8Settings : public engine::Component {
 public:
  static constexpr float kGranica = 0.55f;
  static constexpr float kVelicinaKamere = 5.7f;
  static constexpr float kRazmeraPozadine = 1.14f;

  engine::Camera* mainCamera = nullptr;
  engine::GameObject* background = nullptr;
  engine::GameObject* splash = nullptr;
  // A second camera that draws the menus, and the other full-screen
  // backdrops, which widen and grow with the main camera and the background.
  engine::Camera* hudCamera = nullptr;
  std::vector<engine::GameObject*> ostalePozadine;
  // Each screen's own FixObjectsForS8, wired by the scene (empty: no screen).
  std::function<void()> settScreen;
  std::function<void()> startScreen;
  std::function<void()> shopScreen;
  std::function<void()> languageScreen;

  // Whether a screen of `width` x `height` pixels gets the tall layout.
  static bool VisokEkran(int width, int height);

 protected:
  void Start() override;
};
