#include "platform/sdl/png_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/sdl/text_render.h"

namespace sdl {

bool WritePixelsPng(const std::vector<uint32_t>& pixels, int width, int height,
                    const std::string& pngPath, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return fail("the pixel buffer does not match its size");
  }
  // SDL only reads the pixels here, but its API takes them as writable.
  void* data = const_cast<uint32_t*>(pixels.data());
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA8888));
  if (!surface) return fail(std::string("cannot make a surface: ") + SDL_GetError());
  if (IMG_SavePNG(surface.get(), pngPath.c_str()) != 0) {
    return fail("cannot write " + pngPath + ": " + IMG_GetError());
  }
  return true;
}

}  // namespace sdl
