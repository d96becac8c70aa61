#include "scene/themes/themes.h"

void BuildThemes(SceneContext& ctx) {
  for (GraditeljTeme gradi : kGraditeljiTema) gradi(ctx);
  for (int theme = 0; theme < tema::kBrojTema; ++theme) teme::NapraviPrikazStanja(ctx, theme);
}
