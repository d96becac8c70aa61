// Where a text's ink is measured to be is where the offscreen renderer draws
// it: for each alignment, a box that wraps and shrinks it, and a script that
// reaches past its line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/text_render.h"

namespace sdl {
namespace {

// The rectangle of the pixels the picture has that are not the black clear.
std::optional<engine::PixelRect> Drawn(const SDL_Surface& s) {
  int left = s.w, top = s.h, right = -1, bottom = -1;
  for (int y = 0; y < s.h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x) {
      if ((row[x] & 0xFFFFFFu) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  return engine::PixelRect{static_cast<float>(left), static_cast<float>(top),
                           static_cast<float>(right + 1), static_cast<float>(bottom + 1)};
}

TEST(TextInkTest, TheInkIsWhereTheRendererDrawsTheText) {
  struct Case {
    const char* what;
    std::string text;
    engine::TextAlign align;
    float boxWidth;
    int maxLines;
    std::string language;
  };
  const Case cases[] = {
      {"centred", "Play", engine::TextAlign::Center, 0, 1, ""},
      {"left", "Бесплатные монеты", engine::TextAlign::Left, 0, 1, "ru"},
      {"right", "+100", engine::TextAlign::Right, 0, 1, ""},
      {"wrapped and shrunk", "Datenschutzerklärung und Benachrichtigungen",
       engine::TextAlign::Center, 180, 2, "de"},
      {"marks past the line", "ỚỮ Thích", engine::TextAlign::Center, 0, 1, "vi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::DrawItem item;
    item.kind = engine::DrawItem::Kind::Text;
    item.x = 300;
    item.y = 150;
    item.height = 40;
    item.color = {1, 1, 1, 1};
    item.text = c.text;
    item.align = c.align;
    item.language = c.language;
    item.boxWidth = c.boxWidth;
    item.maxLines = c.maxLines;
    engine::DrawList list;
    list.items.push_back(item);
    SurfacePtr picture = RenderOffscreen(list, 600, 300);
    ASSERT_TRUE(picture);
    const auto drawn = Drawn(*picture);
    const auto ink = DesktopTextMeasurer().Ink(item);
    ASSERT_TRUE(drawn && ink);
    // A pixel of the faintest coverage may blend to black: one pixel of slack.
    EXPECT_NEAR(ink->left, drawn->left, 1);
    EXPECT_NEAR(ink->top, drawn->top, 1);
    EXPECT_NEAR(ink->right, drawn->right, 1);
    EXPECT_NEAR(ink->bottom, drawn->bottom, 1);
    if (c.boxWidth > 0) {
      const engine::PixelRect box = engine::TextBox(item, engine::Screen{600, 300});
      EXPECT_GE(ink->left, box.left);
      EXPECT_LE(ink->right, box.right);
    }
  }
  // Nothing drawn, nothing measured.
  engine::DrawItem blank;
  blank.kind = engine::DrawItem::Kind::Text;
  blank.height = 40;
  blank.text = "   ";
  EXPECT_FALSE(DesktopTextMeasurer().Ink(blank));
}

}  // namespace
}  // namespace sdl
