#include "scene/themes/themes.h"

#include <string>

#include "engine/log.h"

void BuildThemes(SceneContext& ctx) {
  for (size_t i = 0; i < kGraditeljiTema.size(); ++i) {
    // Comparing function addresses is no constant expression in every build
    // (the sanitizers'), so a missing builder is caught here.
    if (kGraditeljiTema[i]) {
      kGraditeljiTema[i](ctx);
    } else {
      engine::Log::Error("nema graditelja scene za temu " + std::to_string(i));
    }
  }
  for (int theme = 0; theme < tema::kBrojTema; ++theme) teme::NapraviPrikazStanja(ctx, theme);
}
