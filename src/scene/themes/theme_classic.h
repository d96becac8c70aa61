#pragma once

#include <string>

#include "board/parce_table_mt.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "scene/scene_context.h"

// The classic theme's scene content (ctx.teme[1]): the theme root "Tema2"
// (inactive until play begins) with the background, the board plate, the
// board object "KontrolaMatrice" with its holder and cell template, the score
// and special-counter digits, the special-kind indicator and the countdown
// display. Built after BuildControls, whose scheme areas the board refers to.
void BuildClassicTheme(SceneContext& ctx);

// The classic cell template: a "Polje" with its ParceTableMT and the 39
// classic pictures.
engine::GameObject& NapraviKlasicnoPolje(engine::Scene& scene, engine::GameObject* roditelj);
