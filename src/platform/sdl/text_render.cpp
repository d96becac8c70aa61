/*
 * Turns a text request into one white image with transparency. RenderText picks the font chain and
 * point size, lets the shared layout break the text into lines, and has RenderBlock draw them;
 * RenderLine splits each line into runs by font and draws them one by one. Measuring splits lines
 * the same way as drawing, and the two must stay in step or fitted texts miss their box. The
 * helpers near the end turn draw items into requests and place the finished image.
 */
#include "platform/sdl/text_render.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "engine/log.h"
#include "engine/text_layout.h"
#include "frontend/utf8.h"

namespace sdl {

namespace {

// One run drawn and where it sits relative to the line's baseline.
struct RunImage {
  SurfacePtr surface;
  int ascent = 0;  // rows of the surface above the baseline
};

struct LineImage {
  std::vector<RunImage> runs;
  int width = 0;
};

// Logs each character that no font has, once per process (a bounded number).
void ReportMissing(const std::u32string& missing) {
  // Shared by the whole process. Once 64 characters are recorded, further ones are passed over
  // silently.
  static std::set<char32_t> reported;
  for (char32_t cp : missing) {
    if (reported.size() >= 64 || !reported.insert(cp).second) continue;
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
    engine::Log::Warning(std::string("fonts: no installed font has ") + hex);
  }
}

// Draws the runs in white, since the colour is applied later by modulation. A run whose font does
// not open or whose drawing fails is left out, and the next one takes its place.
LineImage RenderLine(FontLibrary& fonts, const std::vector<FaceSlot>& chain,
                     const std::u32string& line, int points) {
  LineImage out;
  std::u32string missing;
  const std::vector<frontend::FontRun> runs = frontend::SplitRuns(
      line, static_cast<int>(chain.size()),
      [&](int font, char32_t cp) { return fonts.HasGlyph(chain[font], cp); }, &missing);
  if (!missing.empty()) ReportMissing(missing);
  const SDL_Color white{255, 255, 255, 255};
  for (const frontend::FontRun& run : runs) {
    std::string utf8;
    for (char32_t cp : run.text) frontend::AppendUtf8(utf8, cp);
    TTF_Font* font = fonts.Open(chain[run.font], points);
    if (!font || utf8.empty()) continue;
    SurfacePtr s(TTF_RenderUTF8_Blended(font, utf8.c_str(), white));
    if (!s) continue;
    RunImage img;
    img.ascent = TTF_FontAscent(font);
    // Ends the line before the run that would exceed the limit; that run and all after it are
    // dropped.
    if (out.width + s->w > kMaxTextWidth) break;
    out.width += s->w;
    img.surface = std::move(s);
    out.runs.push_back(std::move(img));
  }
  return out;
}

// Width of `line` drawn at `points`, measured run by run as RenderLine draws it.
int LineWidth(FontLibrary& fonts, const std::vector<FaceSlot>& chain, const std::u32string& line,
              int points) {
  const std::vector<frontend::FontRun> runs =
      frontend::SplitRuns(line, static_cast<int>(chain.size()),
                          [&](int font, char32_t cp) { return fonts.HasGlyph(chain[font], cp); });
  int width = 0;
  for (const frontend::FontRun& run : runs) {
    std::string utf8;
    for (char32_t cp : run.text) frontend::AppendUtf8(utf8, cp);
    TTF_Font* font = fonts.Open(chain[run.font], points);
    int w = 0;
    if (font && !utf8.empty() && TTF_SizeUTF8(font, utf8.c_str(), &w, nullptr) == 0) width += w;
  }
  return width;
}

// A line's width as RenderLine draws it, for the shared layout.
class ChainMetrics final : public engine::TextMetrics {
 public:
  // Keeps references only, so the library and the chain must outlive this object.
  ChainMetrics(FontLibrary& fonts, const std::vector<FaceSlot>& chain)
      : fonts_(fonts), chain_(chain) {}
  int LineWidth(const std::u32string& line, int points) override {
    // The qualifier is needed: inside the class, the plain name would find this method and not the
    // free function.
    return sdl::LineWidth(fonts_, chain_, line, points);
  }

 private:
  FontLibrary& fonts_;
  const std::vector<FaceSlot>& chain_;
};

// The lines drawn at `points` and stacked into one surface.
TextImage RenderBlock(FontLibrary& fonts, const std::vector<FaceSlot>& chain,
                      const std::vector<std::u32string>& texts, int points,
                      engine::TextAlign align) {
  // Needs a chain that is not empty. The result has no surface when the first font cannot be
  // opened or no line has any width.
  TextImage result;
  TTF_Font* primary = fonts.Open(chain.front(), points);
  if (!primary) return result;
  // The first font alone sets the line spacing, so a fallback font does not change the distance
  // between lines.
  const int pitch = std::max(1, TTF_FontHeight(primary));
  const int baseline = TTF_FontAscent(primary);

  std::vector<LineImage> lines;
  int width = 0;
  int top = 0;
  int bottom = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    LineImage line = RenderLine(fonts, chain, texts[i], points);
    const int lineBaseline = static_cast<int>(i) * pitch + baseline;
    for (const RunImage& run : line.runs) {
      // Fallback runs may reach above or below the block. With an ascent of 16 in the first font
      // and a run of ascent 22 on the first line, `top` becomes -6 and the surface gets 6 more
      // rows.
      top = std::min(top, lineBaseline - run.ascent);
      bottom = std::max(bottom, lineBaseline - run.ascent + run.surface->h);
    }
    width = std::max(width, line.width);
    lines.push_back(std::move(line));
  }
  const int blockHeight = pitch * static_cast<int>(lines.size());
  bottom = std::max(bottom, blockHeight);
  if (width <= 0) return result;

  SurfacePtr target(
      SDL_CreateRGBSurfaceWithFormat(0, width, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!target) return result;
  // White with no coverage, so that blending the runs in keeps the colour white.
  SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineImage& line = lines[i];
    int x = 0;
    // Lines are aligned within the widest one: a line of 61 pixels in a width of 100 starts at 19.
    if (align == engine::TextAlign::Center) x = (width - line.width) / 2;
    if (align == engine::TextAlign::Right) x = width - line.width;
    // Subtracting `top` moves everything down into the surface: with a baseline of 16 and `top` at
    // -6 the baseline is at row 22, and a run of ascent 22 starts at row 0.
    const int lineBaseline = static_cast<int>(i) * pitch + baseline - top;
    for (const RunImage& run : line.runs) {
      SDL_Rect dst{x, lineBaseline - run.ascent, run.surface->w, run.surface->h};
      SDL_SetSurfaceBlendMode(run.surface.get(), SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(run.surface.get(), nullptr, target.get(), &dst);
      x += run.surface->w;
    }
  }
  result.surface = std::move(target);
  // Records the extra rows above the block, so that PlaceImage can centre the block itself and not
  // the taller image.
  result.lineTop = -top;
  result.blockHeight = blockHeight;
  result.points = points;
  result.lines = texts;
  return result;
}

}  // namespace

TextImage RenderText(FontLibrary& fonts, const TextRequest& request) {
  // Written as a negation so that NaN is turned away too.
  if (!fonts.ready() || !(request.linePixels >= 1)) return {};
  const std::vector<FaceSlot> chain = fonts.Chain(request.role, CjkVariantFor(request.language));
  if (chain.empty()) return {};
  int points = fonts.PointSizeFor(request.role, request.linePixels);
  const std::vector<std::u32string> paragraphs =
      engine::SplitParagraphs(frontend::DecodeUtf8(request.utf8));
  // Without a box nothing is wrapped or shrunk: each paragraph becomes one line.
  if (request.boxPixels <= 0) return RenderBlock(fonts, chain, paragraphs, points, request.align);

  const int box = request.boxPixels;
  const int maxLines = std::max(1, request.maxLines);
  ChainMetrics metrics(fonts, chain);
  // Fits, draws and checks the real width. If a box of 200 gets an image of 203 pixels at 18
  // points, the next round starts from 17. At 1 point the image is accepted even if it is too
  // wide.
  for (;;) {
    engine::TextFit fit = engine::FitText(paragraphs, box, maxLines, points, metrics);
    TextImage image = RenderBlock(fonts, chain, fit.lines, fit.points, request.align);
    // Drawn wider than measured (kerning across runs): one point smaller.
    if (image.surface && image.surface->w > box && fit.points > 1) {
      points = fit.points - 1;
      continue;
    }
    return image;
  }
}

// A line height of 24 at scale 1.5 gives 36. Empty texts and heights that are below one pixel or
// not finite give nothing; larger ones are capped at 4096.
std::optional<int> LinePixelsOf(const engine::DrawItem& item, float scale) {
  const float linePixels = item.height * scale;
  if (!(linePixels >= 1) || !std::isfinite(linePixels) || item.text.empty()) return std::nullopt;
  return static_cast<int>(std::lround(std::min(linePixels, 4096.0f)));
}

TextRequest RequestFor(const engine::DrawItem& item, int linePixels) {
  // Scales the box by the rounded line height, so box and letters keep their proportion: a box of
  // 200 at height 24 and 36 line pixels becomes 300. The lower bound on the height avoids a
  // division by zero.
  const float box = std::clamp(item.boxWidth * linePixels / std::max(item.height, 1e-6f), 0.0f,
                               static_cast<float>(kMaxTextWidth));
  TextRequest request;
  request.utf8 = item.text;
  request.role = item.role;
  request.language = item.language;
  request.linePixels = static_cast<float>(linePixels);
  request.align = item.align;
  // Zero means no box. It also catches NaN, which passes through the clamp.
  request.boxPixels = std::isfinite(box) ? static_cast<int>(std::lround(box)) : 0;
  // Without a box the line limit has no effect, so it is set to 0 and texts differing only in that
  // limit get the same cache key.
  request.maxLines = request.boxPixels > 0 ? std::max(item.maxLines, 1) : 0;
  return request;
}

// `cy` is the middle of the block. With `cy` 100, a block of 40 and 6 extra rows above it, the top
// is 100 - 20 - 6 = 74. Fractions are kept, and callers do the rounding.
ImageCorner PlaceImage(engine::TextAlign align, float cx, float cy, int width, int blockHeight,
                       int lineTop) {
  float left = cx - static_cast<float>(width) / 2.0f;
  if (align == engine::TextAlign::Left) left = cx;
  if (align == engine::TextAlign::Right) left = cx - static_cast<float>(width);
  return {left, cy - static_cast<float>(blockHeight) / 2.0f - static_cast<float>(lineTop)};
}

std::optional<engine::PixelRect> TextInk(FontLibrary& fonts, const engine::DrawItem& item) {
  const std::optional<int> linePixels = LinePixelsOf(item, 1);
  // Scale 1 keeps the result in the item's own screen pixels, and a position that is not finite
  // has no rectangle.
  if (!linePixels || !std::isfinite(item.x) || !std::isfinite(item.y)) return std::nullopt;
  const TextImage image = RenderText(fonts, RequestFor(item, *linePixels));
  const SDL_Surface* s = image.surface.get();
  if (!s) return std::nullopt;
  int left = s->w, top = s->h, right = -1, bottom = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      // The top byte is the alpha in this format, so even the faintest edge pixel counts as ink.
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  // The image lands on whole pixels, as the renderer places it.
  const ImageCorner c =
      PlaceImage(item.align, item.x, item.y, s->w, image.blockHeight, image.lineTop);
  const float x0 = std::round(c.left), y0 = std::round(c.top);
  // The added 1 makes the far edges exclusive, so a single covered pixel gives a rectangle of 1x1.
  return engine::PixelRect{x0 + static_cast<float>(left), y0 + static_cast<float>(top),
                           x0 + static_cast<float>(right + 1), y0 + static_cast<float>(bottom + 1)};
}

std::optional<engine::PixelRect> DesktopTextMeasurer::Ink(const engine::DrawItem& item) const {
  FontLibrary& fonts = FontLibrary::Shared();
  if (!fonts.ready()) return std::nullopt;
  return TextInk(fonts, item);
}

}  // namespace sdl
