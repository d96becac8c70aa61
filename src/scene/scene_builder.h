#pragma once

#include "engine/scene.h"
#include "scene/scene_context.h"

// Builds the whole scene: cameras, the sound players, the in-game controls,
// every theme's board and the menus; the flow controller then shows the
// loader, the start screen or play.
void BuildScene(engine::Scene& scene, const SceneOptions& options);

// The loader's first picture alone: the cameras, the language tables, the
// splash and the loader shown as on the first entry into the game, for a
// front end that shows it before the whole scene is built. The texts take the
// stored language once "XMLParser" is asked to "PromeniJezik".
void BuildLoaderScene(engine::Scene& scene);

// The play part of the scene alone, with no menus, straight into play of the
// chosen theme: for soak runs of the boards, where nothing may reload.
void BuildBoardsOnlyScene(engine::Scene& scene, const SceneOptions& options);

// The theme that play starts with: the option if given, else the stored one.
int ThemeToPlay(engine::Scene& scene, const SceneOptions& options);
