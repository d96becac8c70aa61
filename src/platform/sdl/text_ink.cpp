/*
 * Finds the ink of a text by rendering it at scale 1 and scanning the pixels for coverage, then
 * moving the result to where the image would be placed. Each call renders the text anew.
 */
#include "platform/sdl/text_ink.h"

#include <cmath>
#include <cstdint>

#include "platform/sdl/text_render.h"

namespace sdl {

std::optional<engine::PixelRect> TextInk(FontLibrary& fonts, const engine::DrawItem& item) {
  const std::optional<int> linePixels = LinePixelsOf(item, 1);
  if (!linePixels || !std::isfinite(item.x) || !std::isfinite(item.y)) return std::nullopt;
  const TextImage image = RenderText(fonts, RequestFor(item, *linePixels));
  const SDL_Surface* s = image.surface.get();
  if (!s) return std::nullopt;
  // Starts as an inside-out box, so the first covered pixel sets all four sides and `right` stays
  // -1 if there is none.
  int left = s->w, top = s->h, right = -1, bottom = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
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
  // Right and bottom are exclusive: ink in columns 3 to 10 of an image placed at 100 gives 103 to
  // 111.
  return engine::PixelRect{x0 + static_cast<float>(left), y0 + static_cast<float>(top),
                           x0 + static_cast<float>(right + 1), y0 + static_cast<float>(bottom + 1)};
}

std::optional<engine::PixelRect> DesktopTextMeasurer::Ink(const engine::DrawItem& item) const {
  FontLibrary& fonts = FontLibrary::Shared();
  // Without fonts the answer is the same as for a text with no ink.
  if (!fonts.ready()) return std::nullopt;
  return TextInk(fonts, item);
}

}  // namespace sdl
