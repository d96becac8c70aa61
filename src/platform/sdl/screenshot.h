#pragma once

#include <string>

#include "engine/draw_list.h"
#include "engine/services.h"
#include "platform/sdl/text_render.h"

namespace engine {
class Engine;
}

// Offscreen drawing with SDL's software renderer: needs no display, no window
// and no video subsystem, so it works in headless runs. The software renderer
// and its texture caches are kept between calls while the size stays the same.

namespace sdl {

// Draws `list` into a new ARGB8888 surface of `width` x `height` pixels, the
// list's screen mapped 1:1. Null (with `error` set when not null) for a size
// outside 1..8192 or when SDL cannot make the surface.
SurfacePtr RenderOffscreen(const engine::DrawList& list, int width, int height,
                           std::string* error = nullptr);

// Renders what the engine's cameras see now, at the engine's screen size, and
// writes it as a PNG, completely or not at all (never a truncated file, and
// never over something that is not a plain file). False, with the reason in
// `error` (when not null), if the picture cannot be made or written.
bool SaveScreenshot(engine::Engine& engine, const std::string& pngPath, std::string* error);

// The engine's picture service drawn this way.
class OffscreenScreenshots : public engine::Screenshots {
 public:
  explicit OffscreenScreenshots(engine::Engine& engine) : engine_(engine) {}
  bool Save(const std::string& pngPath, std::string* error) override {
    return SaveScreenshot(engine_, pngPath, error);
  }

 private:
  engine::Engine& engine_;
};

}  // namespace sdl
