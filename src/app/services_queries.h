#pragma once

#include <nlohmann/json.hpp>

#include "engine/engine.h"

// The automation protocol's answers about the platform services: the
// bridge's class-level values (part of `print state`), `print services` and
// `print requests`.
namespace queries {

// Adds the bridge's class-level values to a `print state` answer.
void AddBridgeState(nlohmann::json& state);

// The desktop stand-ins: games service, ads, the addresses handed to the
// browser and the notices shown since the last call. Empty parts when the
// engine runs other services.
nlohmann::json ServicesJson(engine::Engine& engine);

// The plug-in requests since the last call.
nlohmann::json RequestsJson(engine::Engine& engine);

}  // namespace queries
