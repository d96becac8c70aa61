#include "platform/web/canvas_renderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/pictures.h"
#include "engine/text_layout.h"
#include "frontend/picture_raster.h"
#include "frontend/utf8.h"

namespace {

// What the page keeps of pictures, in bytes of pixels.
constexpr size_t kPictureBudget = size_t{96} << 20;
// Device pixels from which a picture's draft is an eighth of its sides.
constexpr long long kLargePicture = 1 << 20;

// The page's side of these calls is JavaScript, kept as written.
// clang-format off
EM_JS(void, js_picture_add, (int id, const uint8_t* rgba, int width, int height), {
  Module.mw.pictureAdd(id, HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, js_picture_drop, (int id), { Module.mw.pictureDrop(id); });
EM_JS(void, js_paint_begin, (float left, float top, float width, float height, int r, int g, int b),
      { Module.mw.paintBegin(left, top, width, height, r, g, b); });
EM_JS(void, js_paint_end, (), { Module.mw.paintEnd(); });
EM_JS(void, js_draw_picture,
      (int id, float left, float top, float width, float height, float alpha),
      { Module.mw.drawPicture(id, left, top, width, height, alpha); });
EM_JS(void, js_draw_text, (const char* lines, int role, int align, const char* language, int points,
                           float x, float y, float line, int box, int r, int g, int b, float alpha), {
  Module.mw.drawText(UTF8ToString(lines), role, align, UTF8ToString(language), points, x, y, line,
                     box, r, g, b, alpha);
});
EM_JS(int, js_measure_text, (const char* text, int role, const char* language, int points), {
  return Module.mw.measureText(UTF8ToString(text), role, UTF8ToString(language), points);
});
EM_JS(double, js_line_ratio, (int role, const char* language), {
  return Module.mw.lineRatio(role, UTF8ToString(language));
});
// clang-format on

int Channel(float c) {
  return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

uint32_t PackTint(const engine::Color& c) {
  return (static_cast<uint32_t>(Channel(c.r)) << 16) | (static_cast<uint32_t>(Channel(c.g)) << 8) |
         static_cast<uint32_t>(Channel(c.b));
}

// Widths of a role's lines as the page's canvas draws them.
class CanvasMetrics final : public engine::TextMetrics {
 public:
  CanvasMetrics(int role, const std::string& language) : role_(role), language_(language) {}
  int LineWidth(const std::u32string& line, int points) override {
    std::string utf8;
    for (char32_t c : line) frontend::AppendUtf8(utf8, c);
    return js_measure_text(utf8.c_str(), role_, language_.c_str(), points);
  }

 private:
  int role_;
  const std::string& language_;
};

uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

uint64_t FloatBits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

bool Overlap(float aLeft, float aTop, float aRight, float aBottom, float bLeft, float bTop,
             float bRight, float bBottom) {
  return aLeft < bRight && bLeft < aRight && aTop < bBottom && bTop < aBottom;
}

}  // namespace

namespace web {

uint64_t PictureContent(const engine::Picture& picture) {
  if (picture.version != 0) return picture.version | (uint64_t{1} << 63);
  uint64_t h = Mix(FloatBits(picture.size.x), FloatBits(picture.size.y));
  for (const engine::Shape& s : picture.shapes) {
    h = Mix(h, static_cast<uint64_t>(s.kind));
    for (float f : {s.color.r, s.color.g, s.color.b, s.color.a, s.center.x, s.center.y, s.size.x,
                    s.size.y, s.radius, s.thickness}) {
      h = Mix(h, FloatBits(f));
    }
    for (const engine::Vec2& p : s.points) h = Mix(Mix(h, FloatBits(p.x)), FloatBits(p.y));
  }
  return h & ~(uint64_t{1} << 63);
}

size_t CanvasRenderer::KeyHash::operator()(const Key& k) const {
  uint64_t h = Mix(reinterpret_cast<uintptr_t>(k.picture), k.content);
  h = Mix(h, (static_cast<uint64_t>(k.width) << 32) | static_cast<uint32_t>(k.height));
  return static_cast<size_t>(Mix(Mix(h, k.tint), k.draft ? 1 : 0));
}

void CanvasRenderer::SetViewport(float scale, int width, int height) {
  if (scale == scale_ && width == width_ && height == height_) return;
  scale_ = scale;
  width_ = width;
  height_ = height;
  Invalidate();
}

CanvasRenderer::Box CanvasRenderer::Bounds(const engine::DrawItem& item) const {
  if (item.kind == engine::DrawItem::Kind::Sprite) {
    const float w = std::fabs(item.width) / 2 + 1, h = std::fabs(item.height) / 2 + 1;
    return {item.x - w, item.y - h, item.x + w, item.y + h};
  }
  // A text's block is centred on its anchor; glyphs may reach past their
  // line boxes by part of a line.
  const int breaks = static_cast<int>(std::count(item.text.begin(), item.text.end(), '\n'));
  const int lines = std::max(item.maxLines, 1) + breaks;
  const float half = (lines * item.height) / 2 + item.height;
  Box box{0, item.y - half, static_cast<float>(width_), item.y + half};
  if (item.boxWidth > 0) {
    const float margin = item.height;
    switch (item.align) {
      case engine::TextAlign::Left:
        box.left = item.x - margin, box.right = item.x + item.boxWidth + margin;
        break;
      case engine::TextAlign::Right:
        box.left = item.x - item.boxWidth - margin, box.right = item.x + margin;
        break;
      case engine::TextAlign::Center:
        box.left = item.x - item.boxWidth / 2 - margin;
        box.right = item.x + item.boxWidth / 2 + margin;
        break;
    }
  } else {
    box.left = -static_cast<float>(width_), box.right = 2.0f * width_;
  }
  return box;
}

void CanvasRenderer::Forget() {
  for (const auto& [key, entry] : byKey_) js_picture_drop(entry.id);
  byKey_.clear();
  uses_.clear();
  bytes_ = 0;
  Invalidate();
}

bool CanvasRenderer::Paint(const engine::DrawList& list) {
  std::vector<uint64_t> content(list.items.size(), 0);
  for (size_t i = 0; i < list.items.size(); ++i) {
    if (list.items[i].picture) content[i] = PictureContent(*list.items[i].picture);
  }
  // The region to paint again: everything when the list changed length, the
  // clear colour changed or nothing was painted yet; otherwise the places of
  // the items that changed, before and after.
  const bool wasValid = lastValid_;
  bool all = !lastValid_ || list.items.size() != last_.size() || !(list.clear == lastClear_);
  Box dirty{1e30f, 1e30f, -1e30f, -1e30f};
  if (!all) {
    for (size_t i = 0; i < list.items.size(); ++i) {
      const bool again = i < lastDraft_.size() && lastDraft_[i];
      if (!again && engine::SameLook(list.items[i], last_[i]) && content[i] == lastContent_[i]) {
        continue;
      }
      for (const Box& b : {Bounds(list.items[i]), Bounds(last_[i])}) {
        dirty.left = std::min(dirty.left, b.left), dirty.top = std::min(dirty.top, b.top);
        dirty.right = std::max(dirty.right, b.right);
        dirty.bottom = std::max(dirty.bottom, b.bottom);
      }
    }
    if (dirty.right <= dirty.left) return false;
  }
  if (all) dirty = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  // Whole device pixels, so that no seam is left between two paints.
  const float left = std::floor(std::max(dirty.left, 0.0f) * scale_);
  const float top = std::floor(std::max(dirty.top, 0.0f) * scale_);
  const float right = std::ceil(std::min(dirty.right, static_cast<float>(width_)) * scale_);
  const float bottom = std::ceil(std::min(dirty.bottom, static_cast<float>(height_)) * scale_);
  if (right <= left || bottom <= top) {
    last_ = list.items, lastContent_ = std::move(content), lastClear_ = list.clear;
    lastValid_ = true;
    return false;
  }
  js_paint_begin(left, top, right - left, bottom - top, Channel(list.clear.r),
                 Channel(list.clear.g), Channel(list.clear.b));
  spent_ = 0;
  // The first paint of all makes only the smallest pictures at full size
  // (a hundredth of the budget) and draws the rest from drafts at once: the
  // sooner the first picture, the sooner the player sees the game. Later
  // paints make at least one full picture each, so that the drafts go.
  madeOne_ = !wasValid;
  limit_ = wasValid ? budget_ : budget_ / 100;
  drafted_ = false;
  draft_.assign(list.items.size(), false);
  for (size_t i = 0; i < list.items.size(); ++i) {
    const engine::DrawItem& item = list.items[i];
    const Box b = Bounds(item);
    if (!Overlap(b.left * scale_, b.top * scale_, b.right * scale_, b.bottom * scale_, left, top,
                 right, bottom)) {
      // Not painted now: a draft drawn before stays to be replaced.
      draft_[i] = i < lastDraft_.size() && lastDraft_[i];
      continue;
    }
    draft_[i] = DrawItem(item);
  }
  js_paint_end();
  lastDraft_ = draft_;
  for (bool d : draft_) drafted_ = drafted_ || d;
  last_ = list.items;
  lastContent_ = std::move(content);
  lastClear_ = list.clear;
  lastValid_ = true;
  return true;
}

bool CanvasRenderer::DrawItem(const engine::DrawItem& item) {
  if (item.color.a <= 0) return false;
  const float cx = item.x * scale_, cy = item.y * scale_;
  if (item.kind == engine::DrawItem::Kind::Text) {
    const float line = item.height * scale_;
    if (item.text.empty() || !(line >= 1) || !std::isfinite(line)) return false;
    const TextLayout& layout = LayoutFor(item, line);
    if (layout.lines.empty()) return false;
    js_draw_text(layout.lines.c_str(), static_cast<int>(item.role), static_cast<int>(item.align),
                 item.language.c_str(), layout.points, cx, cy, line, layout.box,
                 Channel(item.color.r), Channel(item.color.g), Channel(item.color.b),
                 std::clamp(item.color.a, 0.0f, 1.0f));
    return false;
  }
  if (!item.picture) return false;
  const float w = item.width * scale_, h = item.height * scale_;
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(w) || !std::isfinite(h)) {
    return false;
  }
  const int pw =
      std::clamp(static_cast<int>(std::lround(std::fabs(w))), 0, frontend::kMaxRasterSide);
  const int ph =
      std::clamp(static_cast<int>(std::lround(std::fabs(h))), 0, frontend::kMaxRasterSide);
  if (pw <= 0 || ph <= 0) return false;
  bool draft = false;
  const int id = PictureId(item, pw, ph, draft);
  if (id <= 0) return false;
  // A negative size draws the picture mirrored on that axis.
  js_draw_picture(id, cx - w / 2, cy - h / 2, w, h, std::clamp(item.color.a, 0.0f, 1.0f));
  return draft;
}

const CanvasRenderer::TextLayout& CanvasRenderer::LayoutFor(const engine::DrawItem& item,
                                                            float line) {
  const int linePixels = static_cast<int>(std::lround(std::min(line, 4096.0f)));
  // The box scales with the line, in whole device pixels.
  const float box = std::clamp(item.boxWidth * scale_, 0.0f, 8192.0f);
  const int boxPixels = std::isfinite(box) ? static_cast<int>(std::lround(box)) : 0;
  const int maxLines = boxPixels > 0 ? std::max(item.maxLines, 1) : 0;
  std::string key = item.text;
  key += '\0' + item.language + '\0' + std::to_string(static_cast<int>(item.role)) + ',' +
         std::to_string(linePixels) + ',' + std::to_string(boxPixels) + ',' +
         std::to_string(maxLines);
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  if (layouts_.size() > 4096) layouts_.clear();
  // The size that gives the role's font this line pitch, as on the desktop.
  const int role = static_cast<int>(item.role);
  const double ratio = js_line_ratio(role, item.language.c_str());
  const int points = std::clamp(static_cast<int>(std::lround(linePixels / ratio)), 1, 4096);
  const std::vector<std::u32string> paragraphs =
      engine::SplitParagraphs(frontend::DecodeUtf8(item.text));
  engine::TextFit fit{points, paragraphs};
  if (boxPixels > 0) {
    CanvasMetrics metrics(role, item.language);
    fit = engine::FitText(paragraphs, boxPixels, maxLines, points, metrics);
  }
  TextLayout layout;
  layout.points = fit.points;
  layout.box = boxPixels;
  for (size_t i = 0; i < fit.lines.size(); ++i) {
    if (i > 0) layout.lines += '\n';
    for (char32_t c : fit.lines[i]) frontend::AppendUtf8(layout.lines, c);
  }
  if (layout.lines.empty() && !fit.lines.empty()) layout.lines = " ";
  return layouts_.emplace(std::move(key), std::move(layout)).first->second;
}

int CanvasRenderer::PictureId(const engine::DrawItem& item, int width, int height, bool& draft) {
  const uint64_t content = PictureContent(*item.picture);
  const uint32_t tint = PackTint(item.color);
  const Key full{item.picture, content, width, height, tint, false};
  auto use = [this](Entry& e) {
    uses_.splice(uses_.begin(), uses_, e.use);
    return e.id;
  };
  if (auto it = byKey_.find(full); it != byKey_.end()) return use(it->second);
  const long long pixels = static_cast<long long>(width) * height;
  if (budget_ <= 0 || !madeOne_ || spent_ + pixels <= limit_) {
    madeOne_ = true;
    spent_ += pixels;
    return MakePicture(full, item);
  }
  draft = true;
  // A quarter of each side; an eighth for pictures of a million pixels or
  // more, which are the screens' backgrounds, soft by design.
  const int part = pixels >= kLargePicture ? 8 : 4;
  const Key small{item.picture,
                  content,
                  std::max(1, (width + part - 1) / part),
                  std::max(1, (height + part - 1) / part),
                  tint,
                  true};
  if (auto it = byKey_.find(small); it != byKey_.end()) return use(it->second);
  return MakePicture(small, item);
}

namespace {

// A tinted channel (0..255) rounded half away from zero, as std::lround gives
// it, without its call: it runs for every channel of every pixel made.
uint8_t RoundChannel(float v) {
  const int whole = static_cast<int>(v);
  return static_cast<uint8_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

}  // namespace

int CanvasRenderer::MakePicture(const Key& key, const engine::DrawItem& item) {
  const int width = key.width, height = key.height;
  std::vector<uint32_t> pixels =
      frontend::RasterizePicture(*item.picture, width, height, frontend::RasterMode::Fast, 1);
  if (pixels.empty()) return 0;
  // 0xRRGGBBAA values to RGBA bytes, tinted by the sprite's colour.
  const float tr = std::clamp(item.color.r, 0.0f, 1.0f), tg = std::clamp(item.color.g, 0.0f, 1.0f),
              tb = std::clamp(item.color.b, 0.0f, 1.0f);
  // Untinted, as most pictures are, the channels go as they are.
  const bool untinted = tr == 1 && tg == 1 && tb == 1;
  std::vector<uint8_t> rgba(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint32_t p = pixels[i];
    uint8_t* out = &rgba[i * 4];
    if (untinted) {
      out[0] = frontend::PixelR(p), out[1] = frontend::PixelG(p), out[2] = frontend::PixelB(p);
    } else {
      out[0] = RoundChannel(frontend::PixelR(p) * tr);
      out[1] = RoundChannel(frontend::PixelG(p) * tg);
      out[2] = RoundChannel(frontend::PixelB(p) * tb);
    }
    out[3] = frontend::PixelA(p);
  }
  const int id = nextId_++;
  js_picture_add(id, rgba.data(), width, height);
  uses_.push_front(key);
  const size_t bytes = rgba.size();
  byKey_.emplace(key, Entry{id, bytes, uses_.begin()});
  bytes_ += bytes;
  // Past the budget the least recently drawn go, never the one just made.
  while (bytes_ > kPictureBudget && uses_.size() > 1) {
    auto it = byKey_.find(uses_.back());
    js_picture_drop(it->second.id);
    bytes_ -= it->second.bytes;
    byKey_.erase(it);
    uses_.pop_back();
  }
  return id;
}

}  // namespace web
