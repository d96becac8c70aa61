#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw_list.h"
#include "frontend/changed_regions.h"
#include "frontend/letterbox.h"
#include "frontend/lru_cache.h"
#include "platform/sdl/fonts.h"

// Draws the engine's draw list with an SDL_Renderer (a window's or a software
// one). Sprites are pictures rasterised at the exact pixel size they are
// drawn at; texts are rendered once per string, role, size, alignment, CJK
// variant and box. Both are cached as textures (bounded, least recently used first
// out) and coloured at draw time with colour and alpha modulation, so that a
// change of tint or colour needs no new texture.

namespace sdl {

class Renderer {
 public:
  // `renderer` is not owned and must outlive this object.
  Renderer(SDL_Renderer* renderer, FontLibrary& fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the whole output to black, fills the viewport with the list's clear
  // colour and draws the items in order, clipped to the viewport. When the
  // output keeps its pixels (see KeepsFrame), only the places where this list
  // differs from the last one are drawn again.
  void Draw(const engine::DrawList& list, const frontend::Viewport& viewport);

  // Whether the output still holds the last frame at the next Draw (a
  // software renderer's surface does; a swapped back buffer does not). Off by
  // default: every Draw is whole.
  void KeepsFrame(bool keeps) { keepsFrame_ = keeps, lastValid_ = false; }
  // For an output that does not keep its pixels: each Draw draws into a
  // texture of the output's size that keeps them, then copies it whole to
  // the output. Needs a renderer with target textures; without one (or if the
  // texture cannot be made) every Draw is whole.
  void DrawThroughTexture(bool through);
  // The output's pixels were lost or changed behind this renderer's back
  // (resized, exposed, reset): the next Draw is whole.
  void Invalidate() { lastValid_ = false; }
  // Whether the last Draw drew the whole output.
  bool lastWasWhole() const { return lastWhole_; }

  // Seconds that one Draw may spend rasterising pictures (0, the default: no
  // limit). Past it, a picture already cached at another size is drawn
  // stretched from that texture instead, and incomplete() says so: the window
  // then draws again at the next tick, so a zoom or a resize stays smooth and
  // ends sharp.
  void SetRasterBudget(double seconds) { budget_ = seconds; }
  // The last Draw stretched a picture to stay within the budget.
  bool incomplete() const { return incomplete_; }

  size_t pictureTextures() const { return pictures_.size(); }
  size_t textTextures() const { return texts_.size(); }

  static constexpr size_t kMaxPictureTextures = 4096;
  static constexpr size_t kMaxPictureBytes = size_t{128} << 20;
  static constexpr size_t kMaxTextTextures = 512;
  static constexpr size_t kMaxTextBytes = size_t{64} << 20;

 private:
  struct PictureKey {
    const engine::Picture* picture;
    int w;
    int h;
    auto operator<=>(const PictureKey&) const = default;
  };
  struct PictureTexture {
    SDL_Texture* texture = nullptr;
    uint64_t identity = 0;
  };
  struct TextKey {
    std::string text;
    int role;
    int cjk;
    int align;
    int linePixels;
    int boxPixels;  // 0: unbounded
    int maxLines;
    auto operator<=>(const TextKey&) const = default;
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    int lineTop = 0;
    int blockHeight = 0;
  };

  // Where a text lands in output pixels, with its texture.
  std::optional<std::pair<const TextTexture*, frontend::Rect>> TextPlace(
      const engine::DrawItem& item, const frontend::Viewport& v);
  std::vector<frontend::Footprint> Footprints(const engine::DrawList& list,
                                              const frontend::Viewport& v);
  void DrawOne(const engine::DrawItem& item, const frontend::Viewport& v);
  void DrawSprite(const engine::DrawItem& item, const frontend::Viewport& v);
  // Points the renderer at the kept frame texture, made anew at the output's
  // size when that changed; false when drawing straight to the output.
  bool TargetFrame();
  void DrawRegions(const engine::DrawList& list, const frontend::Viewport& v);
  // Pictures the list shows for the first time (at no size yet) are
  // rasterised side by side on worker threads: the first frame of a screen
  // does not wait for them one after another.
  void RasterizeFirstSight(const engine::DrawList& list, const frontend::Viewport& v);
  // Makes the texture of rasterised pixels and caches it.
  SDL_Texture* Upload(const PictureKey& key, std::vector<uint32_t> pixels);
  void DrawText(const engine::DrawItem& item, const frontend::Viewport& v);
  SDL_Texture* PictureFor(const engine::Picture& picture, int w, int h);
  const TextTexture* TextFor(const engine::DrawItem& item, int linePixels);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  double budget_ = 0;
  double rasterising_ = 0;  // seconds spent rasterising in this Draw
  bool incomplete_ = false;
  bool keepsFrame_ = false;
  // The last frame: valid while the output still holds it.
  bool lastValid_ = false;
  bool lastWhole_ = true;
  frontend::Viewport lastViewport_;
  engine::Color lastClear_;
  std::vector<frontend::Footprint> last_;
  bool throughTexture_ = false;
  SDL_Texture* frame_ = nullptr;  // the kept frame, when drawing through a texture
  int frameW_ = 0;
  int frameH_ = 0;
  // The size each picture was last rasterised at: the stand-in over budget.
  std::map<const engine::Picture*, PictureKey> latest_;
  frontend::LruCache<PictureKey, PictureTexture> pictures_;
  frontend::LruCache<TextKey, TextTexture> texts_;
};

}  // namespace sdl
