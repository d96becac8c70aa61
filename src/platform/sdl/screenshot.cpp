#include "platform/sdl/screenshot.h"

#include <SDL2/SDL_image.h>

#include <memory>

#include "engine/engine.h"
#include "platform/sdl/renderer.h"

namespace sdl {

namespace {

constexpr int kMaxSide = 8192;

// A software renderer drawing into its own surface, with its caches.
struct Offscreen {
  int w = 0;
  int h = 0;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Renderer> draw;

  ~Offscreen() {
    draw.reset();  // textures go before their renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

std::unique_ptr<Offscreen>& Cached() {
  static std::unique_ptr<Offscreen> cached;
  return cached;
}

Offscreen* OffscreenOf(int w, int h, std::string* error) {
  auto& cached = Cached();
  if (cached && cached->w == w && cached->h == h) return cached.get();
  cached.reset();
  auto o = std::make_unique<Offscreen>();
  o->w = w;
  o->h = h;
  o->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (o->surface) o->renderer = SDL_CreateSoftwareRenderer(o->surface);
  if (!o->renderer) {
    if (error) *error = std::string("cannot make an offscreen renderer: ") + SDL_GetError();
    return nullptr;
  }
  o->draw = std::make_unique<Renderer>(o->renderer, FontLibrary::Shared());
  cached = std::move(o);
  return cached.get();
}

}  // namespace

SurfacePtr RenderOffscreen(const engine::DrawList& list, int width, int height,
                           std::string* error) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    if (error) {
      *error = "cannot render a picture of " + std::to_string(width) + "x" +
               std::to_string(height) + " pixels";
    }
    return nullptr;
  }
  Offscreen* o = OffscreenOf(width, height, error);
  if (!o) return nullptr;
  o->draw->Draw(list, FitViewport(width, height, width, height));
  SDL_RenderFlush(o->renderer);
  SurfacePtr copy(SDL_DuplicateSurface(o->surface));
  if (!copy && error) *error = std::string("cannot copy the offscreen picture: ") + SDL_GetError();
  return copy;
}

bool SaveScreenshot(engine::Engine& engine, const std::string& pngPath, std::string* error) {
  const engine::DrawList list = engine::BuildDrawList(engine);
  SurfacePtr shot = RenderOffscreen(list, engine.screen().width, engine.screen().height, error);
  if (!shot) return false;
  if (IMG_SavePNG(shot.get(), pngPath.c_str()) != 0) {
    if (error) *error = "cannot write " + pngPath + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace sdl
