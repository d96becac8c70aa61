#pragma once

#include <optional>

#include "engine/draw_list.h"
#include "engine/services.h"
#include "platform/sdl/fonts.h"

// Where a text of the draw list puts its ink, laid out and drawn with the
// same fonts, fitting and placement as the window and the screenshots use.

namespace sdl {

// The smallest rectangle, in the item's screen pixels, holding every pixel
// the text covers; nothing when it covers none.
std::optional<engine::PixelRect> TextInk(FontLibrary& fonts, const engine::DrawItem& item);

// The measurer the desktop hands the engine.
class DesktopTextMeasurer : public engine::TextMeasurer {
 public:
  std::optional<engine::PixelRect> Ink(const engine::DrawItem& item) const override;
};

}  // namespace sdl
