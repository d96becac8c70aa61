#include "scene/themes/themes.h"

void BuildThemes(SceneContext& ctx) {
  for (GraditeljTeme gradi : kGraditeljiTema) gradi(ctx);
}
