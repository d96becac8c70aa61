// Texts in a box: wrapped at spaces up to the line limit, then drawn smaller
// until the widest line fits; never cut, with real fonts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frontend/utf8.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/text_render.h"
#include "sdl/language_samples.h"

namespace sdl {
namespace {

// Total coverage of a rendered text.
double Ink(const TextImage& image) {
  double sum = 0;
  const SDL_Surface* s = image.surface.get();
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) sum += row[x] >> 24;
  }
  return sum;
}

std::u32string Joined(const std::vector<std::u32string>& lines) {
  std::u32string out;
  for (const std::u32string& line : lines) {
    if (!out.empty()) out += U' ';
    out += line;
  }
  return out;
}

TextImage Render(const std::string& text, int box, int maxLines, std::string language = "") {
  TextRequest r;
  r.utf8 = text;
  r.linePixels = 40;
  r.language = std::move(language);
  r.boxPixels = box;
  r.maxLines = maxLines;
  return RenderText(FontLibrary::Shared(), r);
}

struct LongLabel {
  const char* what;
  std::string text;
  std::string language;
};

// The longest labels of the languages that run longest, and a whole sentence.
const LongLabel kLongLabels[] = {
    {"German", "Datenschutzerklärung und Benachrichtigungen", "de"},
    {"Russian", "Подписаться на канал в YouTube", "ru"},
    {"Vietnamese", "Đăng ký kênh YouTube của chúng tôi", "vi"},
    {"Arabic", std::string(sdl_test::kLanguageSamples[6].text), "ar"},
    {"Japanese, no spaces", "自分のしっぽを噛まないでね", "ja"},
};

TEST(TextFitTest, ALongLabelFitsItsBoxWithEveryGlyphDrawn) {
  for (const LongLabel& label : kLongLabels) {
    for (int maxLines : {1, 2}) {
      SCOPED_TRACE(std::string(label.what) + ", lines " + std::to_string(maxLines));
      const TextImage free = Render(label.text, 0, 1, label.language);
      ASSERT_TRUE(free.surface);
      const int box = free.surface->w / 3;
      const TextImage boxed = Render(label.text, box, maxLines, label.language);
      ASSERT_TRUE(boxed.surface);
      EXPECT_LE(boxed.surface->w, box);
      EXPECT_LE(static_cast<int>(boxed.lines.size()), maxLines);
      EXPECT_LT(boxed.points, free.points);
      // Every word is laid out, in order.
      EXPECT_EQ(Joined(boxed.lines), frontend::DecodeUtf8(label.text));
      // The ink of the smaller text is the unboxed ink scaled by the area.
      const double k = static_cast<double>(boxed.points) / free.points;
      const double ratio = Ink(boxed) / (Ink(free) * k * k);
      EXPECT_GT(ratio, 0.7) << "glyphs went missing";
      EXPECT_LT(ratio, 1.45);
    }
  }
}

TEST(TextFitTest, WrappingKeepsTheTextLargerThanShrinkingAlone) {
  const std::string text = "Подписаться на канал в YouTube";
  const TextImage free = Render(text, 0, 1);
  ASSERT_TRUE(free.surface);
  const int box = free.surface->w * 6 / 10;
  const TextImage one = Render(text, box, 1);
  const TextImage two = Render(text, box, 2);
  ASSERT_TRUE(one.surface && two.surface);
  EXPECT_EQ(one.lines.size(), 1u);
  ASSERT_EQ(two.lines.size(), 2u);
  EXPECT_GT(two.points, one.points);
  EXPECT_LE(two.surface->w, box);
  EXPECT_GT(two.blockHeight, one.blockHeight);
}

TEST(TextFitTest, TextsThatFitAreDrawnAsWithoutABox) {
  const TextImage free = Render("Play", 0, 1);
  ASSERT_TRUE(free.surface);
  for (int maxLines : {1, 3}) {
    const TextImage boxed = Render("Play", free.surface->w + 40, maxLines);
    ASSERT_TRUE(boxed.surface);
    EXPECT_EQ(boxed.surface->w, free.surface->w);
    EXPECT_EQ(boxed.points, free.points);
    EXPECT_EQ(boxed.lines, std::vector<std::u32string>{U"Play"});
  }
  // Explicit lines stay lines even past the limit.
  EXPECT_EQ(Render("Game\nover", 1000, 1).lines.size(), 2u);
}

TEST(TextFitTest, ABoxTooSmallForAnythingStillDrawsEveryGlyphAtTheSmallestSize) {
  const TextImage tiny = Render("Benachrichtigungen", 1, 1);
  ASSERT_TRUE(tiny.surface);
  EXPECT_EQ(tiny.points, 1);
  EXPECT_EQ(tiny.lines, std::vector<std::u32string>{U"Benachrichtigungen"});
}

}  // namespace
}  // namespace sdl
