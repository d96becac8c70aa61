#include "platform/sdl/text_render.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "engine/log.h"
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

std::vector<std::u32string> SplitWords(const std::u32string& line) {
  std::vector<std::u32string> words;
  size_t start = 0;
  while (start <= line.size()) {
    const size_t end = std::min(line.find(U' ', start), line.size());
    if (end > start) words.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// Greedy wrapping at spaces: each line takes words while they fit `box`;
// once `maxLines` lines are made the last one takes the rest.
std::vector<std::u32string> Wrap(const std::vector<std::u32string>& paragraphs, int box,
                                 int maxLines,
                                 const std::function<int(const std::u32string&)>& width) {
  std::vector<std::u32string> out;
  for (const std::u32string& paragraph : paragraphs) {
    const std::vector<std::u32string> words = SplitWords(paragraph);
    if (words.empty()) {
      out.emplace_back();
      continue;
    }
    std::u32string current = words.front();
    for (size_t i = 1; i < words.size(); ++i) {
      std::u32string longer = current + U' ' + words[i];
      const bool lastLine = static_cast<int>(out.size()) + 1 >= maxLines;
      if (lastLine || width(longer) <= box) {
        current = std::move(longer);
      } else {
        out.push_back(std::move(current));
        current = words[i];
      }
    }
    out.push_back(std::move(current));
  }
  return out;
}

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
  const std::vector<std::u32string> paragraphs = SplitLines(frontend::DecodeUtf8(request.utf8));
  if (request.boxPixels <= 0) return RenderBlock(fonts, chain, paragraphs, points, request.align);

  const int box = request.boxPixels;
  const int maxLines = std::max(1, request.maxLines);
  // Wrap at the size asked for; while the widest line is wider than the box,
  // lower the size in proportion (at least one point) and wrap again.
  for (;;) {
    const auto width = [&](const std::u32string& line) {
      return LineWidth(fonts, chain, line, points);
    };
    const std::vector<std::u32string> lines = Wrap(paragraphs, box, maxLines, width);
    int widest = 0;
    for (const std::u32string& line : lines) widest = std::max(widest, width(line));
    if (widest > box && points > 1) {
      points = std::clamp(static_cast<int>(static_cast<long long>(points) * box / widest), 1,
                          points - 1);
      continue;
    }
    TextImage image = RenderBlock(fonts, chain, lines, points, request.align);
    // Drawn wider than measured (kerning across runs): one point smaller.
    if (image.surface && image.surface->w > box && points > 1) {
      --points;
      continue;
    }
    return image;
  }
}

}  // namespace sdl
