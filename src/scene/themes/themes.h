#pragma once

#include "scene/scene_context.h"

// Builds the boards of the plain-block, three-food and coloured themes
// (ctx.teme[0], [2] and [3]) where they exist.
void BuildOtherThemes(SceneContext& ctx);
