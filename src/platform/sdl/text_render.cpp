#include "platform/sdl/text_render.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/log.h"
#include "platform/sdl/utf8.h"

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

std::vector<std::u32string> SplitLines(const std::u32string& text) {
  std::vector<std::u32string> lines(1);
  for (char32_t cp : text) {
    if (cp == '\n') {
      lines.emplace_back();
    } else if (cp == '\t') {
      lines.back().push_back(' ');
    } else if (cp >= 0x20 && !(cp >= 0x7F && cp < 0xA0)) {
      lines.back().push_back(cp);
    }
  }
  return lines;
}

LineImage RenderLine(FontLibrary& fonts, const std::vector<FaceSlot>& chain,
                     const std::u32string& line, int points) {
  LineImage out;
  std::u32string missing;
  const std::vector<FontRun> runs = SplitRuns(
      line, static_cast<int>(chain.size()),
      [&](int font, char32_t cp) { return fonts.HasGlyph(chain[font], cp); }, &missing);
  if (!missing.empty()) ReportMissing(missing);
  const SDL_Color white{255, 255, 255, 255};
  for (const FontRun& run : runs) {
    std::string utf8;
    for (char32_t cp : run.text) AppendUtf8(utf8, cp);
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

}  // namespace

TextImage RenderText(FontLibrary& fonts, const TextRequest& request) {
  TextImage result;
  if (!fonts.ready() || !(request.linePixels >= 1)) return result;
  const std::vector<FaceSlot> chain = fonts.Chain(request.role, CjkVariantFor(request.language));
  if (chain.empty()) return result;
  const int points = fonts.PointSizeFor(request.role, request.linePixels);
  TTF_Font* primary = fonts.Open(chain.front(), points);
  if (!primary) return result;
  const int pitch = std::max(1, TTF_FontHeight(primary));
  const int baseline = TTF_FontAscent(primary);

  std::vector<LineImage> lines;
  int width = 0;
  int top = 0;
  int bottom = 0;
  const std::vector<std::u32string> texts = SplitLines(DecodeUtf8(request.utf8));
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
    if (request.align == engine::TextAlign::Center) x = (width - line.width) / 2;
    if (request.align == engine::TextAlign::Right) x = width - line.width;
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
  return result;
}

}  // namespace sdl
