#include "platform/sdl/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "engine/pictures.h"
#include "platform/sdl/picture_raster.h"
#include "platform/sdl/text_render.h"

namespace sdl {

namespace {

void DestroyTexture(SDL_Texture*& t) {
  if (t) SDL_DestroyTexture(t);
  t = nullptr;
}

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

void Modulate(SDL_Texture* t, const engine::Color& c) {
  SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(t, Channel(c.a));
}

// Pixel edges of a span centred at `c` of length `len`, rounded so that
// spans sharing an edge meet without a gap or an overlap.
std::pair<int, int> Span(float c, float len) {
  const float a = c - len / 2, b = c + len / 2;
  const float lo = std::clamp(a, -1e6f, 1e6f), hi = std::clamp(b, -1e6f, 1e6f);
  return {static_cast<int>(std::lround(lo)), static_cast<int>(std::lround(hi))};
}

struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void Add(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  void Add(float f) { Add(&f, sizeof f); }
  void Add(engine::Vec2 v) { Add(v.x), Add(v.y); }
};

}  // namespace

uint64_t PictureFingerprint(const engine::Picture& picture) {
  Fnv f;
  f.Add(picture.size);
  for (const engine::Shape& s : picture.shapes) {
    const int kind = static_cast<int>(s.kind);
    f.Add(&kind, sizeof kind);
    f.Add(s.color.r), f.Add(s.color.g), f.Add(s.color.b), f.Add(s.color.a);
    f.Add(s.center), f.Add(s.size), f.Add(s.radius), f.Add(s.thickness);
    for (engine::Vec2 p : s.points) f.Add(p);
    const size_t n = s.points.size();
    f.Add(&n, sizeof n);
  }
  return f.h;
}

uint64_t PictureIdentity(const engine::Picture& picture) {
  // Library versions and fingerprints apart: the top bit marks a version.
  return picture.version != 0 ? (picture.version | (uint64_t{1} << 63))
                              : (PictureFingerprint(picture) & ~(uint64_t{1} << 63));
}

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer),
      fonts_(fonts),
      pictures_(kMaxPictureTextures, kMaxPictureBytes,
                [](PictureTexture& t) { DestroyTexture(t.texture); }),
      texts_(kMaxTextTextures, kMaxTextBytes, [](TextTexture& t) { DestroyTexture(t.texture); }) {}

Renderer::~Renderer() {
  DestroyTexture(frame_);
  pictures_.Clear();
  texts_.Clear();
}

void Renderer::DrawThroughTexture(bool through) {
  throughTexture_ = through;
  lastValid_ = false;
  if (!through) DestroyTexture(frame_);
}

bool Renderer::TargetFrame() {
  if (!throughTexture_) return false;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  if (!frame_ || w != frameW_ || h != frameH_) {
    DestroyTexture(frame_);
    lastValid_ = false;
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame_) return false;
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    frameW_ = w, frameH_ = h;
  }
  if (SDL_SetRenderTarget(renderer_, frame_) != 0) {
    DestroyTexture(frame_);
    return false;
  }
  return true;
}

void Renderer::Draw(const engine::DrawList& list, const Viewport& v) {
  const bool target = TargetFrame();
  DrawRegions(list, v);
  if (!target) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
}

void Renderer::DrawRegions(const engine::DrawList& list, const Viewport& v) {
  rasterising_ = 0;
  // Pictures stretched last time are drawn sharp now: that frame is redrawn whole.
  const bool lastStretched = incomplete_;
  incomplete_ = false;
  RasterizeFirstSight(list, v);
  std::vector<Shown> now = Footprints(list, v);
  std::optional<std::vector<SDL_Rect>> regions;
  const bool kept = keepsFrame_ || frame_;
  if (kept && lastValid_ && !lastStretched && v == lastViewport_ && list.clear == lastClear_) {
    regions = ChangedRegions(now, v);
  }
  lastWhole_ = !regions;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (!regions) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    regions.emplace();
    if (v.w > 0 && v.h > 0) regions->push_back(SDL_Rect{v.x, v.y, v.w, v.h});
  }
  for (const SDL_Rect& region : *regions) {
    SDL_RenderSetClipRect(renderer_, &region);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(list.clear.r), Channel(list.clear.g),
                           Channel(list.clear.b), 255);
    SDL_RenderFillRect(renderer_, &region);
    for (const Shown& s : now) {
      if (s.rect && SDL_HasIntersection(&*s.rect, &region)) DrawOne(s.item, v);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  lastValid_ = kept;
  lastViewport_ = v;
  lastClear_ = list.clear;
  last_ = std::move(now);
}

std::vector<Renderer::Shown> Renderer::Footprints(const engine::DrawList& list, const Viewport& v) {
  std::vector<Shown> out;
  out.reserve(list.items.size());
  for (const engine::DrawItem& item : list.items) {
    Shown s{item, 0, std::nullopt};
    if (item.color.a > 0) {
      if (item.kind == engine::DrawItem::Kind::Sprite) {
        if (item.picture) {
          s.identity = PictureIdentity(*item.picture);
          s.rect = SpriteRect(item, v);
        }
      } else if (auto place = TextPlace(item, v)) {
        s.rect = place->second;
      }
    }
    out.push_back(std::move(s));
  }
  return out;
}

std::optional<std::vector<SDL_Rect>> Renderer::ChangedRegions(const std::vector<Shown>& now,
                                                              const Viewport& v) const {
  // Scaled blits may round an edge a pixel either way: each place grows by two.
  constexpr int kMargin = 2;
  constexpr size_t kMostRegions = 64;
  const SDL_Rect screen{v.x, v.y, v.w, v.h};
  std::vector<SDL_Rect> rects;
  auto add = [&](const std::optional<SDL_Rect>& r) {
    if (!r) return;
    const SDL_Rect grown{r->x - kMargin, r->y - kMargin, r->w + 2 * kMargin, r->h + 2 * kMargin};
    SDL_Rect inside;
    if (SDL_IntersectRect(&grown, &screen, &inside)) rects.push_back(inside);
  };
  const size_t n = std::max(now.size(), last_.size());
  for (size_t i = 0; i < n; ++i) {
    const Shown* before = i < last_.size() ? &last_[i] : nullptr;
    const Shown* after = i < now.size() ? &now[i] : nullptr;
    if (before && after && before->identity == after->identity &&
        engine::SameLook(before->item, after->item)) {
      continue;
    }
    if (before) add(before->rect);
    if (after) add(after->rect);
    if (rects.size() > 4 * kMostRegions) return std::nullopt;
  }
  // Overlapping regions become one, until none overlap.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        if (SDL_HasIntersection(&rects[i], &rects[j])) {
          SDL_UnionRect(&rects[i], &rects[j], &rects[i]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
  }
  int64_t area = 0;
  for (const SDL_Rect& r : rects) area += int64_t{r.w} * r.h;
  // Most of the screen changed: drawing it whole costs no more.
  if (rects.size() > kMostRegions || 2 * area > int64_t{v.w} * v.h) return std::nullopt;
  return rects;
}

void Renderer::DrawOne(const engine::DrawItem& item, const Viewport& v) {
  if (item.kind == engine::DrawItem::Kind::Sprite) {
    DrawSprite(item, v);
  } else {
    DrawText(item, v);
  }
}

std::optional<SDL_Rect> Renderer::SpriteRect(const engine::DrawItem& item, const Viewport& v) {
  const float cx = v.x + item.x * v.scale, cy = v.y + item.y * v.scale;
  const float w = std::fabs(item.width) * v.scale, h = std::fabs(item.height) * v.scale;
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(w) || !std::isfinite(h)) {
    return std::nullopt;
  }
  const auto [left, right] = Span(cx, w);
  const auto [top, bottom] = Span(cy, h);
  if (right <= left || bottom <= top) return std::nullopt;
  return SDL_Rect{left, top, right - left, bottom - top};
}

void Renderer::DrawSprite(const engine::DrawItem& item, const Viewport& v) {
  if (!item.picture) return;
  const std::optional<SDL_Rect> dst = SpriteRect(item, v);
  if (!dst) return;
  // Far larger than any screen: rasterise at the largest size and stretch.
  SDL_Texture* tex =
      PictureFor(*item.picture, std::min(dst->w, kMaxRasterSide), std::min(dst->h, kMaxRasterSide));
  if (!tex) return;
  Modulate(tex, item.color);
  int flip = SDL_FLIP_NONE;
  if (item.width < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (item.height < 0) flip |= SDL_FLIP_VERTICAL;
  SDL_RenderCopyEx(renderer_, tex, nullptr, &*dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::RasterizeFirstSight(const engine::DrawList& list, const Viewport& v) {
  std::vector<PictureKey> todo;
  for (const engine::DrawItem& item : list.items) {
    if (item.kind != engine::DrawItem::Kind::Sprite || !item.picture || !(item.color.a > 0)) {
      continue;
    }
    if (latest_.count(item.picture)) continue;  // seen before: a stand-in exists
    const std::optional<SDL_Rect> dst = SpriteRect(item, v);
    if (!dst) continue;
    const PictureKey key{item.picture, std::min(dst->w, kMaxRasterSide),
                         std::min(dst->h, kMaxRasterSide)};
    if (std::find(todo.begin(), todo.end(), key) == todo.end()) todo.push_back(key);
  }
  if (todo.size() < 2) return;
  // The largest first, and the cores shared out: each of the side-by-side
  // pictures paints its bands on its share, so that the threads together are
  // no more than the cores (more only take turns on them).
  std::stable_sort(todo.begin(), todo.end(), [](const PictureKey& a, const PictureKey& b) {
    return static_cast<int64_t>(a.w) * a.h > static_cast<int64_t>(b.w) * b.h;
  });
  const int cores = UsableCores();
  const size_t workers = std::min<size_t>({todo.size(), static_cast<size_t>(cores), 8});
  const int share = std::max(1, cores / static_cast<int>(workers));
  std::vector<std::vector<uint32_t>> pixels(todo.size());
  std::vector<std::thread> threads;
  for (size_t t = 0; t < workers; ++t) {
    threads.emplace_back([&, t] {
      for (size_t i = t; i < todo.size(); i += workers) {
        pixels[i] =
            RasterizePicture(*todo[i].picture, todo[i].w, todo[i].h, RasterMode::Fast, share);
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < todo.size(); ++i) Upload(todo[i], std::move(pixels[i]));
}

SDL_Texture* Renderer::PictureFor(const engine::Picture& picture, int w, int h) {
  const PictureKey key{&picture, w, h};
  const uint64_t identity = PictureIdentity(picture);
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
  std::vector<uint32_t> pixels = RasterizePicture(picture, w, h);
  rasterising_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return Upload(key, std::move(pixels));
}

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
  pictures_.Insert(key, PictureTexture{tex, PictureIdentity(*key.picture)}, pixels.size() * 4);
  if (latest_.size() > kMaxPictureTextures) latest_.clear();
  latest_[key.picture] = key;
  return tex;
}

std::optional<std::pair<const Renderer::TextTexture*, SDL_Rect>> Renderer::TextPlace(
    const engine::DrawItem& item, const Viewport& v) {
  const std::optional<int> linePixels = LinePixelsOf(item, v.scale);
  if (!linePixels) return std::nullopt;
  const TextTexture* t = TextFor(item, *linePixels);
  if (!t || !t->texture) return std::nullopt;
  const float cx = v.x + item.x * v.scale, cy = v.y + item.y * v.scale;
  if (!std::isfinite(cx) || !std::isfinite(cy)) return std::nullopt;
  const ImageCorner c = PlaceImage(item.align, cx, cy, t->w, t->blockHeight, t->lineTop);
  const SDL_Rect dst{static_cast<int>(std::lround(std::clamp(c.left, -1e6f, 1e6f))),
                     static_cast<int>(std::lround(std::clamp(c.top, -1e6f, 1e6f))), t->w, t->h};
  return std::pair{t, dst};
}

void Renderer::DrawText(const engine::DrawItem& item, const Viewport& v) {
  const auto place = TextPlace(item, v);
  if (!place) return;
  Modulate(place->first->texture, item.color);
  SDL_RenderCopy(renderer_, place->first->texture, nullptr, &place->second);
}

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
