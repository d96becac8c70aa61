/*
 * Holds engine::ParseDecimal and engine::ShortestText against the standard library and against
 * each other. Parsing is compared with StdRead, which accepts a text only if std::from_chars
 * consumes all of it. Each finite float is turned into text and parsed back, and must give the
 * same float and the same double as the text from std::to_chars. Infinities, NaN and negative zero
 * are matched against fixed texts.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

// What the standard library's from_chars reads, as the reference where the
// library has it.
std::optional<double> StdRead(std::string_view text) {
  double v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Two ways to fail: "1e999" sets ec as out of range, while "1.2.3" reads 1.2 without error but
  // leaves p short of the end.
  if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return v;
}

TEST(NumberText, ReadsTheWholeTextAsFromCharsDoes) {
  const char* cases[] = {
      "0",    "-0",    "1",   "1.5",   "-2.25",    ".5",    "5.",   "1e3",
      "1E-3", "-1e+2", "inf", "-inf",  "infinity", "nan",   "0.1",  "12345678901234567890",
      "",     "-",     ".",   "e3",    "1e",       "1.2.3", "0x10", " 1",
      "1 ",   "+-1",   "--1", "1e999", "-1e999",   "abc",   "1,5",  "1f",
      "1e+",  "in",    "-.e1"};
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    const auto ours = engine::ParseDecimal(c);
    const auto reference = StdRead(c);
    ASSERT_EQ(ours.has_value(), reference.has_value());
    // NaN compares unequal even to itself, so it is matched by kind; two absent values also pass
    // here, as false on both sides.
    if (!ours || std::isnan(*ours)) {
      EXPECT_EQ(ours && std::isnan(*ours), reference && std::isnan(*reference));
      continue;
    }
    EXPECT_EQ(*ours, *reference);
    // -0 equals 0 in the check above, so only the sign bit tells them apart.
    EXPECT_EQ(std::signbit(*ours), std::signbit(*reference));
  }
}

TEST(NumberText, ShortestTextReadsBackAsTheSameFloatWithAsFewDigitsAsToChars) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-2000.0f, 2000.0f);
  std::vector<float> values = {0.0f,        -0.0f,       1.0f,       0.1f,    0.2345f,
                               -2.393f,     1.0f / 3.0f, 1e-30f,     3.4e38f, 1.17549435e-38f,
                               16777216.0f, 0.5f,        5.0f / 9.0f};
  for (int i = 0; i < 20000; ++i) values.push_back(spread(random));
  for (int i = 0; i < 2000; ++i) {
    uint32_t bits = random();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    // Random bits reach exponents the even spread rarely does; NaN is left out because the
    // equality below could not hold for it.
    if (std::isfinite(f)) values.push_back(f);
  }
  for (float v : values) {
    const std::string ours = engine::ShortestText(v);
    SCOPED_TRACE(ours);
    // The same float comes back, as the same double.
    const auto back = engine::ParseDecimal(ours);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(static_cast<float>(*back), v);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    const auto reference = StdRead(std::string_view(buf, res.ptr - buf));
    ASSERT_TRUE(reference.has_value());
    // Stricter than the float check: "0.100000001" also narrows to 0.1f, but reads as another
    // double than "0.1" and would fail here.
    EXPECT_EQ(*back, *reference) << std::string(buf, res.ptr);
  }
}

TEST(NumberText, ShortestTextOfTheSpecialValues) {
  EXPECT_EQ(engine::ShortestText(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(engine::ShortestText(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(engine::ShortestText(std::numeric_limits<float>::quiet_NaN()), "nan");
  EXPECT_EQ(engine::ShortestText(0.25f), "0.25");
  EXPECT_EQ(engine::ShortestText(-0.0f), "-0");
}

}  // namespace
