#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common/board_report.h"
#include "engine/camera.h"
#include "engine/engine.h"

// Answers of the automation protocol's `print` queries, one JSON object each.
namespace queries {

// `args` are the words after `print`; nothing (and `error` set) when the query fails.
std::optional<nlohmann::json> Answer(engine::Engine& engine, const std::vector<std::string>& args,
                                     std::string& error);

// Whether the query looks at the scene (and so needs it built).
bool NeedsScene(const std::string& what);

// The camera that hit-tests an object: the topmost active camera whose mask has its layer.
engine::Camera* CameraFor(engine::Engine& engine, const engine::GameObject& object);

// A single-precision value as its shortest round-trip decimal (0.14500001).
nlohmann::json Float(float value);

nlohmann::json BoardJson(const BoardReport& report);

// The board engine of the theme in play, if its object is in the scene.
IzvestajTable* BoardInPlay(engine::Engine& engine);

}  // namespace queries
