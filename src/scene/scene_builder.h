#pragma once

#include "engine/scene.h"
#include "scene/scene_context.h"

// Builds the whole scene: cameras, the sound players, the in-game controls
// and every theme's board, then starts play of the chosen theme.
void BuildScene(engine::Scene& scene, const SceneOptions& options);

// The theme that play starts with: the option if given, else the stored one.
int ThemeToPlay(engine::Scene& scene, const SceneOptions& options);
