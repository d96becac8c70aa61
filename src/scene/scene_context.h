#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"

class xmlParserMT;

// Options that shape the scene when it is built.
struct SceneOptions {
  // Go straight into play of this theme (0..3).
  std::optional<int> theme;
  // Board size (columns, rows) that replaces every theme board's own.
  std::optional<std::pair<int, int>> board;
};

// A shared library the game's binary links, with its licence, for the credits.
struct Biblioteka {
  std::string ime;
  std::string licenca;
};
// The libraries of the list the build made, set before the scene is built
// (empty when there is none).
inline std::vector<Biblioteka> povezaneBiblioteke;

// Drawing and hit-test layers: the main camera sees the world, the HUD camera
// the in-game controls and interface.
constexpr int kLayerWorld = 0;
constexpr int kLayerUi = 5;

// World size of the portrait reference screen seen by a camera of size 5.
constexpr float kWorldHeight = 10.0f;
constexpr float kWorldWidth = 10.0f * 9.0f / 16.0f;

// What the scene builder hands to the parts it builds.
struct SceneContext {
  engine::Scene& scene;
  SceneOptions options;
  engine::Camera* mainCamera = nullptr;
  engine::Camera* hudCamera = nullptr;
  // Root of every in-game control (buttons, swipe and tap areas, score HUD).
  engine::GameObject* kontroleSve = nullptr;
  // Root object of each theme's board, by theme index.
  std::array<engine::GameObject*, 4> teme{};
  // The menu music object.
  engine::GameObject* muzika = nullptr;
  // The language tables on "XMLParser".
  xmlParserMT* jezikSkripta = nullptr;
};
