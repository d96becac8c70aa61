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
  static std::set<char32_t> reported;
  for (char32_t cp : missing) {
    if (reported.size() >= 64 || !reported.insert(cp).second) continue;
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
    engine::Log::Warning(std::string("fonts: no installed font has ") + hex);
  }
}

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
  ChainMetrics(FontLibrary& fonts, const std::vector<FaceSlot>& chain)
      : fonts_(fonts), chain_(chain) {}
  int LineWidth(const std::u32string& line, int points) override {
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
  TextImage result;
  TTF_Font* primary = fonts.Open(chain.front(), points);
  if (!primary) return result;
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
    if (align == engine::TextAlign::Center) x = (width - line.width) / 2;
    if (align == engine::TextAlign::Right) x = width - line.width;
    const int lineBaseline = static_cast<int>(i) * pitch + baseline - top;
    for (const RunImage& run : line.runs) {
      SDL_Rect dst{x, lineBaseline - run.ascent, run.surface->w, run.surface->h};
      SDL_SetSurfaceBlendMode(run.surface.get(), SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(run.surface.get(), nullptr, target.get(), &dst);
      x += run.surface->w;
    }
  }
  result.surface = std::move(target);
  result.lineTop = -top;
  result.blockHeight = blockHeight;
  result.points = points;
  result.lines = texts;
  return result;
}

}  // namespace

TextImage RenderText(FontLibrary& fonts, const TextRequest& request) {
  if (!fonts.ready() || !(request.linePixels >= 1)) return {};
  const std::vector<FaceSlot> chain = fonts.Chain(request.role, CjkVariantFor(request.language));
  if (chain.empty()) return {};
  int points = fonts.PointSizeFor(request.role, request.linePixels);
  const std::vector<std::u32string> paragraphs =
      engine::SplitParagraphs(frontend::DecodeUtf8(request.utf8));
  if (request.boxPixels <= 0) return RenderBlock(fonts, chain, paragraphs, points, request.align);

  const int box = request.boxPixels;
  const int maxLines = std::max(1, request.maxLines);
  ChainMetrics metrics(fonts, chain);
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

}  // namespace sdl
