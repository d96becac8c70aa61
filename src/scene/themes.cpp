/*
 * Runs three theme builders in turn on one shared scene context.
 */
#include "scene/themes.h"

#include "scene/theme_parts.h"

void BuildOtherThemes(SceneContext& ctx) {
  teme::BuildBlocksTheme(ctx);
  teme::BuildSteroidsTheme(ctx);
  teme::BuildExpertTheme(ctx);
}
