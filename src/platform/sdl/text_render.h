#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/render.h"
#include "engine/services.h"
#include "platform/sdl/fonts.h"

// Lays out and renders a text (one or more lines separated by '\n') into a
// surface: white glyphs whose alpha is the coverage, so that the renderer
// colours it with a colour modulation. Each line is split into runs by the
// font that has each character (see font_runs.h); the runs are drawn side by
// side on the baseline of the role's main font, whose line height sets the
// line pitch. A request with a box wraps each line at spaces (up to the
// box's line limit; explicit line breaks are always kept) and then lowers the
// point size until the widest line fits the box: a text is never cut.

namespace sdl {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct TextImage {
  // ARGB8888 with straight alpha; null when nothing is drawn.
  SurfacePtr surface;
  // Rows of the surface above the first line box (glyphs may rise above it).
  int lineTop = 0;
  // Height of all line boxes together; the block is centred on the anchor.
  int blockHeight = 0;
  // The point size drawn at and the lines as laid out (after wrapping).
  int points = 0;
  std::vector<std::u32string> lines;
};

struct TextRequest {
  std::string utf8;
  engine::FontRole role = engine::FontRole::Regular;
  std::string language;
  // Line pitch in output pixels.
  float linePixels = 0;
  // Alignment of lines of different widths inside the block.
  engine::TextAlign align = engine::TextAlign::Center;
  // Width the text must fit in output pixels (0: unbounded) and the number
  // of lines wrapping may make.
  int boxPixels = 0;
  int maxLines = 1;
};

// Widest surface made; a longer line without a box is cut off.
constexpr int kMaxTextWidth = 8192;

TextImage RenderText(FontLibrary& fonts, const TextRequest& request);

// The line pitch, in whole output pixels, that a text item of the draw list
// gets at `scale` output pixels per screen pixel; nothing when it draws
// nothing (no text, or a line under a pixel).
std::optional<int> LinePixelsOf(const engine::DrawItem& item, float scale);

// The request that draws a text item with lines `linePixels` high: its box
// scales with the line (the line may have been rounded or clamped).
TextRequest RequestFor(const engine::DrawItem& item, int linePixels);

// The top left corner of a text's image of `width` pixels for its anchor at
// (`cx`, `cy`): the line block centred on the anchor vertically, the image
// placed by the alignment horizontally.
struct ImageCorner {
  float left = 0;
  float top = 0;
};
ImageCorner PlaceImage(engine::TextAlign align, float cx, float cy, int width, int blockHeight,
                       int lineTop);

// Where a text of the draw list puts its ink, laid out and drawn with the
// same fonts, fitting and placement as the window and the screenshots use:
// the smallest rectangle, in the item's screen pixels, holding every pixel
// the text covers; nothing when it covers none.
std::optional<engine::PixelRect> TextInk(FontLibrary& fonts, const engine::DrawItem& item);

// The measurer the desktop hands the engine (TextInk with the shared fonts).
class DesktopTextMeasurer : public engine::TextMeasurer {
 public:
  std::optional<engine::PixelRect> Ink(const engine::DrawItem& item) const override;
};

}  // namespace sdl
