#pragma once

#include <array>

#include "common/teme.h"
#include "scene/scene_context.h"
#include "scene/themes/theme_classic.h"
#include "scene/themes/theme_parts.h"

// The scene builder of each theme, by theme index: the scene's half of the
// theme table (common/teme.h); the array's type makes one entry per theme,
// and BuildThemes refuses an empty one. Each builds the theme's root, stored in
// ctx.teme[theme], with its board.
using GraditeljTeme = void (*)(SceneContext&);
inline constexpr std::array<GraditeljTeme, tema::kBrojTema> kGraditeljiTema{
    teme::BuildBlocksTheme, BuildClassicTheme, teme::BuildSteroidsTheme, teme::BuildExpertTheme};

// Builds every theme's root and board, in theme order. Built after
// BuildControls, whose scheme areas the boards refer to.
void BuildThemes(SceneContext& ctx);
