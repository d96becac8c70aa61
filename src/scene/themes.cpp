#include "scene/themes.h"

void BuildOtherThemes(SceneContext& ctx) {
  (void)ctx;
}
