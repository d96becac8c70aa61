// The one text layout: paragraphs, wrapping at spaces up to a line limit,
// and the size lowered until the widest line fits.
#include "engine/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Lines = std::vector<std::u32string>;

// Every character is `points` wide; counts the measurements.
class FixedMetrics final : public TextMetrics {
 public:
  int LineWidth(const std::u32string& line, int points) override {
    ++measured;
    return static_cast<int>(line.size()) * points;
  }
  int measured = 0;
};

TEST(TextLayoutTest, ParagraphsSplitAtLineBreaksWithTabsAsSpacesAndControlsDropped) {
  EXPECT_EQ(SplitParagraphs(U"ab\n\tc\u0007d\n"), (Lines{U"ab", U" cd", U""}));
  EXPECT_EQ(SplitParagraphs(U""), (Lines{U""}));
}

TEST(TextLayoutTest, WrapsAtSpacesUpToTheLineLimit) {
  const LineWidthFn chars = [](const std::u32string& s) { return static_cast<double>(s.size()); };
  struct Case {
    Lines paragraphs;
    double box;
    int maxLines;
    Lines want;
  };
  const Case cases[] = {
      {{U"one two three"}, 7, 3, {U"one two", U"three"}},
      {{U"one two three"}, 7, 1, {U"one two three"}},  // the last line takes the rest
      {{U"one two three"}, 3, 2, {U"one", U"two three"}},
      {{U"one  two "}, 20, 2, {U"one two"}},  // spaces collapse
      {{U"ab", U"", U"cd ef"}, 2, 4, {U"ab", U"", U"cd", U"ef"}},
      {{U"ab", U"cd ef"}, 2, 2, {U"ab", U"cd ef"}},  // the limit counts every paragraph's lines
      {{U"averyverylongword x"}, 4, 3, {U"averyverylongword", U"x"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapLines(c.paragraphs, c.box, c.maxLines, chars), c.want)
        << static_cast<int>(c.box) << " " << c.maxLines;
  }
}

TEST(TextLayoutTest, TheSizeIsLoweredUntilTheWidestLineFits) {
  FixedMetrics m;
  // Two lines of 5 and 6 characters fit a box of 60 at 10 points.
  TextFit fit = FitText({U"hello there"}, 60, 2, 10, m);
  EXPECT_EQ(fit.points, 10);
  EXPECT_EQ(fit.lines, (Lines{U"hello", U"there"}));
  // One line of 11 characters in 60: 10 * 60 / 110 = 5 points.
  fit = FitText({U"hello there"}, 60, 1, 10, m);
  EXPECT_EQ(fit.points, 5);
  EXPECT_EQ(fit.lines, (Lines{U"hello there"}));
  // Too narrow for even a point: the smallest size, never a cut text.
  fit = FitText({U"hello"}, 2, 1, 10, m);
  EXPECT_EQ(fit.points, 1);
  EXPECT_EQ(fit.lines, (Lines{U"hello"}));
}

}  // namespace
}  // namespace engine
