/*
 * Turns a draw list into SDL draw calls in stages: pictures seen for the first time are rasterised
 * on threads, each item is reduced to a footprint, the footprints are compared with those of the
 * last frame, and just the regions that differ are filled and painted again. That shortcut rests
 * on state carried from one Draw to the next: the last footprints, viewport and clear colour, and
 * a flag saying that the target still holds them. Sprites and texts get their textures from two
 * caches. Nothing here presents the output.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "engine/pictures.h"
#include "frontend/changed_regions.h"
#include "frontend/picture_raster.h"
#include "platform/sdl/text_render.h"

namespace sdl {

namespace {

// Nulls the caller's pointer as well, so a second call on the same field does nothing.
void DestroyTexture(SDL_Texture*& t) {
  if (t) SDL_DestroyTexture(t);
  t = nullptr;
}

// Clamps before scaling, so out-of-range colours saturate instead of wrapping: 0.5 gives 128 and
// 1.2 gives 255.
Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Modulation stays on the texture, and items of different colours can share one cached texture, so
// it has to be set before every copy.
void Modulate(SDL_Texture* t, const engine::Color& c) {
  SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(t, Channel(c.a));
}

SDL_Rect ToSdl(const frontend::Rect& r) {
  return SDL_Rect{r.x, r.y, r.w, r.h};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer),
      fonts_(fonts),
      pictures_(kMaxPictureTextures, kMaxPictureBytes,
                [](PictureTexture& t) { DestroyTexture(t.texture); }),
      texts_(kMaxTextTextures, kMaxTextBytes, [](TextTexture& t) { DestroyTexture(t.texture); }) {}

// Textures must be destroyed while their SDL renderer is alive, which is why that renderer has to
// outlive this object.
Renderer::~Renderer() {
  DestroyTexture(frame_);
  pictures_.Clear();
  texts_.Clear();
}

// The switch changes where the last frame is kept, so the next Draw must be whole. Turning it on
// makes no texture yet; TargetFrame does that when it first needs one.
void Renderer::DrawThroughTexture(bool through) {
  throughTexture_ = through;
  lastValid_ = false;
  if (!through) DestroyTexture(frame_);
}

// Must run while the output itself is the target, because SDL reports the size of the current
// target; Draw restores that state before it ends. A new texture holds no frame yet, so making one
// also clears `lastValid_`.
bool Renderer::TargetFrame() {
  if (!throughTexture_) return false;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  if (!frame_ || w != frameW_ || h != frameH_) {
    DestroyTexture(frame_);
    lastValid_ = false;
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame_) return false;
    // The copy to the output replaces what is there instead of blending with it.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    frameW_ = w, frameH_ = h;
  }
  if (SDL_SetRenderTarget(renderer_, frame_) != 0) {
    DestroyTexture(frame_);
    return false;
  }
  return true;
}

void Renderer::Draw(const engine::DrawList& list, const frontend::Viewport& v) {
  const bool target = TargetFrame();
  DrawRegions(list, v);
  if (!target) return;
  // The target goes back to the output before the copy, since a texture cannot be copied onto
  // itself and the next TargetFrame needs the output's size.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
}

void Renderer::DrawRegions(const engine::DrawList& list, const frontend::Viewport& v) {
  rasterising_ = 0;
  // Pictures stretched last time are drawn sharp now: that frame is redrawn whole.
  const bool lastStretched = incomplete_;
  incomplete_ = false;
  RasterizeFirstSight(list, v);
  std::vector<frontend::Footprint> now = Footprints(list, v);
  std::optional<std::vector<frontend::Rect>> regions;
  const bool kept = keepsFrame_ || frame_;
  // Regions are worked out only if the old pixels are still there and were drawn sharp, with the
  // same viewport and clear colour. Otherwise `regions` stays unset, which means a whole frame; a
  // set but empty list means that nothing changed and nothing is painted.
  if (kept && lastValid_ && !lastStretched && v == lastViewport_ && list.clear == lastClear_) {
    regions = frontend::ChangedRegions(last_, now, v);
  }
  lastWhole_ = !regions;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (!regions) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    regions.emplace();
    // With an empty viewport the list stays empty, and the output is left plain black.
    if (v.w > 0 && v.h > 0) regions->push_back(frontend::Rect{v.x, v.y, v.w, v.h});
  }
  for (const frontend::Rect& region : *regions) {
    const SDL_Rect clip = ToSdl(region);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(list.clear.r), Channel(list.clear.g),
                           Channel(list.clear.b), 255);
    SDL_RenderFillRect(renderer_, &clip);
    // Each item touching the region is drawn again in list order, changed or not, because the fill
    // above wiped it there. The clip protects the pixels outside the region.
    for (const frontend::Footprint& s : now) {
      if (s.rect && frontend::Intersects(*s.rect, region)) DrawOne(s.item, v);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // When nothing keeps the pixels this stays false, and the next Draw is whole again.
  lastValid_ = kept;
  lastViewport_ = v;
  lastClear_ = list.clear;
  last_ = std::move(now);
}

// Gives one entry per item, in list order. Items that draw nothing (alpha zero, no picture,
// unusable text) keep their entry but have no rectangle, so the paint loop skips them. Texts are
// rendered here already, since their rectangle depends on the size of the finished image.
std::vector<frontend::Footprint> Renderer::Footprints(const engine::DrawList& list,
                                                      const frontend::Viewport& v) {
  std::vector<frontend::Footprint> out;
  out.reserve(list.items.size());
  for (const engine::DrawItem& item : list.items) {
    frontend::Footprint s{item, 0, std::nullopt};
    if (item.color.a > 0) {
      if (item.kind == engine::DrawItem::Kind::Sprite) {
        if (item.picture) {
          s.identity = frontend::PictureIdentity(*item.picture);
          s.rect = frontend::SpriteRect(item, v);
        }
      } else if (auto place = TextPlace(item, v)) {
        s.rect = place->second;
      }
    }
    out.push_back(std::move(s));
  }
  return out;
}

void Renderer::DrawOne(const engine::DrawItem& item, const frontend::Viewport& v) {
  if (item.kind == engine::DrawItem::Kind::Sprite) {
    DrawSprite(item, v);
  } else {
    DrawText(item, v);
  }
}

void Renderer::DrawSprite(const engine::DrawItem& item, const frontend::Viewport& v) {
  if (!item.picture) return;
  const std::optional<frontend::Rect> dst = frontend::SpriteRect(item, v);
  if (!dst) return;
  const SDL_Rect to = ToSdl(*dst);
  // Far larger than any screen: rasterise at the largest size and stretch.
  SDL_Texture* tex = PictureFor(*item.picture, std::min(dst->w, frontend::kMaxRasterSide),
                                std::min(dst->h, frontend::kMaxRasterSide));
  if (!tex) return;
  Modulate(tex, item.color);
  int flip = SDL_FLIP_NONE;
  // The sign of the size only chooses the mirroring. It is not part of the cache key, so a sprite
  // and its mirror image share one texture.
  if (item.width < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (item.height < 0) flip |= SDL_FLIP_VERTICAL;
  SDL_RenderCopyEx(renderer_, tex, nullptr, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Collects the distinct picture and size pairs of visible sprites whose picture has no entry in
// `latest_`, paints them on threads and uploads them here, so that PictureFor can find them in the
// cache. The time spent does not count against the raster budget.
void Renderer::RasterizeFirstSight(const engine::DrawList& list, const frontend::Viewport& v) {
  std::vector<PictureKey> todo;
  for (const engine::DrawItem& item : list.items) {
    if (item.kind != engine::DrawItem::Kind::Sprite || !item.picture || !(item.color.a > 0)) {
      continue;
    }
    if (latest_.count(item.picture)) continue;  // seen before: a stand-in exists
    const std::optional<frontend::Rect> dst = frontend::SpriteRect(item, v);
    if (!dst) continue;
    const PictureKey key{item.picture, std::min(dst->w, frontend::kMaxRasterSide),
                         std::min(dst->h, frontend::kMaxRasterSide)};
    if (std::find(todo.begin(), todo.end(), key) == todo.end()) todo.push_back(key);
  }
  // A single picture gains nothing from being side by side, so it is left to PictureFor.
  if (todo.size() < 2) return;
  // The largest first, and the cores shared out: each of the side-by-side
  // pictures paints its bands on its share, so that the threads together are
  // no more than the cores (more only take turns on them).
  std::stable_sort(todo.begin(), todo.end(), [](const PictureKey& a, const PictureKey& b) {
    // Widened to 64 bits so that the area of two large sides cannot overflow an int.
    return static_cast<int64_t>(a.w) * a.h > static_cast<int64_t>(b.w) * b.h;
  });
  const int cores = frontend::UsableCores();
  // At most 8 workers, and no more than there are pictures or cores. With 8 cores and 3 pictures,
  // 3 workers get a share of 2 each; with 4 cores and 10 pictures, 4 workers get a share of 1.
  const size_t workers = std::min<size_t>({todo.size(), static_cast<size_t>(cores), 8});
  const int share = std::max(1, cores / static_cast<int>(workers));
  std::vector<std::vector<uint32_t>> pixels(todo.size());
  std::vector<std::thread> threads;
  for (size_t t = 0; t < workers; ++t) {
    threads.emplace_back([&, t] {
      // Worker t takes every `workers`-th picture: with 10 pictures and 4 workers, the first
      // paints 0, 4 and 8. Each slot of `pixels` is written by exactly one thread, so no lock is
      // needed.
      for (size_t i = t; i < todo.size(); i += workers) {
        pixels[i] = frontend::RasterizePicture(*todo[i].picture, todo[i].w, todo[i].h,
                                               frontend::RasterMode::Fast, share);
      }
    });
  }
  // All threads must be done before the uploads read their pixels. The uploads stay on the calling
  // thread because an SDL renderer may not be used from several.
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < todo.size(); ++i) Upload(todo[i], std::move(pixels[i]));
}

// Finds the texture for this picture and size, or rasterises it. The key holds just the picture's
// address and the size, so the identity is compared too, and a texture made from other content is
// not reused.
SDL_Texture* Renderer::PictureFor(const engine::Picture& picture, int w, int h) {
  const PictureKey key{&picture, w, h};
  const uint64_t identity = frontend::PictureIdentity(picture);
  if (PictureTexture* hit = pictures_.Find(key); hit && hit->identity == identity) {
    return hit->texture;
  }
  if (budget_ > 0 && rasterising_ > budget_) {
    auto latest = latest_.find(&picture);
    if (latest != latest_.end()) {
      PictureTexture* other = pictures_.Find(latest->second);
      if (other && other->identity == identity) {
        incomplete_ = true;
        return other->texture;
      }
    }
  }
  const auto start = std::chrono::steady_clock::now();
  std::vector<uint32_t> pixels = frontend::RasterizePicture(picture, w, h);
  rasterising_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return Upload(key, std::move(pixels));
}

// Turns 0xRRGGBBAA into 0xAARRGGBB, so 0x11223344 becomes 0x44112233. Returns null when there are
// no pixels or SDL makes no texture, and the sprite is then left out.
SDL_Texture* Renderer::Upload(const PictureKey& key, std::vector<uint32_t> pixels) {
  if (pixels.empty()) return nullptr;
  // ARGB8888 is what SDL's renderers (the software one above all) blend fastest.
  for (uint32_t& p : pixels) p = (p >> 8) | (p << 24);
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, key.w, key.h);
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex, nullptr, pixels.data(), key.w * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  pictures_.Insert(key, PictureTexture{tex, frontend::PictureIdentity(*key.picture)},
                   pixels.size() * 4);
  if (latest_.size() > kMaxPictureTextures) latest_.clear();
  latest_[key.picture] = key;
  return tex;
}

// Gives nothing for a text that cannot be drawn. The returned pointer leads into the text cache,
// where a later insertion may evict the entry, so use it at once and do not store it.
std::optional<std::pair<const Renderer::TextTexture*, frontend::Rect>> Renderer::TextPlace(
    const engine::DrawItem& item, const frontend::Viewport& v) {
  const std::optional<int> linePixels = LinePixelsOf(item, v.scale);
  if (!linePixels) return std::nullopt;
  const TextTexture* t = TextFor(item, *linePixels);
  if (!t || !t->texture) return std::nullopt;
  const float cx = v.x + item.x * v.scale, cy = v.y + item.y * v.scale;
  if (!std::isfinite(cx) || !std::isfinite(cy)) return std::nullopt;
  const ImageCorner c = PlaceImage(item.align, cx, cy, t->w, t->blockHeight, t->lineTop);
  // The clamp keeps far-off positions within what an int can hold; infinities and NaN were turned
  // away above.
  const frontend::Rect dst{static_cast<int>(std::lround(std::clamp(c.left, -1e6f, 1e6f))),
                           static_cast<int>(std::lround(std::clamp(c.top, -1e6f, 1e6f))), t->w,
                           t->h};
  return std::pair{t, dst};
}

void Renderer::DrawText(const engine::DrawItem& item, const frontend::Viewport& v) {
  const auto place = TextPlace(item, v);
  if (!place) return;
  Modulate(place->first->texture, item.color);
  const SDL_Rect to = ToSdl(place->second);
  SDL_RenderCopy(renderer_, place->first->texture, nullptr, &to);
}

// The key holds what shapes the image and leaves out the colour, which is applied when drawing.
// Languages that map to the same CJK variant share an entry.
const Renderer::TextTexture* Renderer::TextFor(const engine::DrawItem& item, int linePixels) {
  TextRequest request = RequestFor(item, linePixels);
  TextKey key{item.text,
              static_cast<int>(item.role),
              static_cast<int>(CjkVariantFor(item.language)),
              static_cast<int>(item.align),
              linePixels,
              request.boxPixels,
              request.maxLines};
  if (const TextTexture* hit = texts_.Find(key)) return hit;
  TextImage image = RenderText(fonts_, request);
  TextTexture t;
  if (image.surface) {
    t.texture = SDL_CreateTextureFromSurface(renderer_, image.surface.get());
    if (t.texture) {
      SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
      t.w = image.surface->w;
      t.h = image.surface->h;
      t.lineTop = image.lineTop;
      t.blockHeight = image.blockHeight;
    }
  }
  // Texts that draw nothing are remembered too, so they are not laid out every frame.
  const size_t cost = static_cast<size_t>(t.w) * t.h * 4 + key.text.size();
  return &texts_.Insert(std::move(key), t, cost);
}

}  // namespace sdl
