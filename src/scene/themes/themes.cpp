#include "scene/themes/themes.h"

#include "scene/themes/theme_parts.h"

void BuildOtherThemes(SceneContext& ctx) {
  teme::BuildBlocksTheme(ctx);
  teme::BuildSteroidsTheme(ctx);
  teme::BuildExpertTheme(ctx);
}
