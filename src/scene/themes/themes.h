#pragma once

#include <array>

#include "common/teme.h"
#include "scene/scene_context.h"
#include "scene/themes/theme_classic.h"
#include "scene/themes/theme_parts.h"

// The scene builder of each theme, by theme index: the scene's half of the
// theme table (common/teme.h). Each builds the theme's root, stored in
// ctx.teme[theme], with its board.
using GraditeljTeme = void (*)(SceneContext&);
inline constexpr auto kGraditeljiTema = std::to_array<GraditeljTeme>(
    {teme::BuildBlocksTheme, BuildClassicTheme, teme::BuildSteroidsTheme, teme::BuildExpertTheme});
static_assert(kGraditeljiTema.size() == tema::kBrojTema, "every theme has a scene builder");

// Builds every theme's root and board, in theme order. Built after
// BuildControls, whose scheme areas the boards refer to.
void BuildThemes(SceneContext& ctx);
