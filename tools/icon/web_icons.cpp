// The icons of the browser build's web app manifest, drawn by the game's own
// rasteriser in a module that scripts/web-icons.js runs under node at build
// time (it writes the PNG files).

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "frontend/picture_raster.h"
#include "tools/icon/icon_picture.h"

extern "C" {

// The icon (maskable when `maskable` is not 0) as `side` x `side` pixels of
// RGBA bytes, top row first, in memory the caller frees; null for a side
// outside 1 to the rasteriser's largest.
EMSCRIPTEN_KEEPALIVE uint8_t* mw_icon_rgba(int side, int maskable) {
  if (side < 1 || side > frontend::kMaxRasterSide) return nullptr;
  const engine::Picture icon = maskable ? icon::MakeMaskableIcon() : icon::MakeIcon();
  const std::vector<uint32_t> pixels =
      frontend::RasterizePicture(icon, side, side, frontend::RasterMode::Fast, 1);
  auto* out = static_cast<uint8_t*>(std::malloc(pixels.size() * 4));
  if (!out) return nullptr;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint32_t p = pixels[i];
    out[i * 4 + 0] = static_cast<uint8_t>(p >> 24);
    out[i * 4 + 1] = static_cast<uint8_t>(p >> 16);
    out[i * 4 + 2] = static_cast<uint8_t>(p >> 8);
    out[i * 4 + 3] = static_cast<uint8_t>(p);
  }
  return out;
}

}  // extern "C"

int main() {
  return 0;
}
