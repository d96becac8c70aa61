#include "platform/text/fribidi_shaper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Strict UTF-8 decoder for checking the shaper's output; nullopt when the
// bytes are not well-formed.
std::optional<std::u32string> Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return std::nullopt;
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out += cp;
    i += len;
  }
  return out;
}

std::string Hex(const std::u32string& s) {
  std::string out;
  char buf[16];
  for (char32_t c : s) {
    snprintf(buf, sizeof buf, "%s%04X", out.empty() ? "" : " ", static_cast<unsigned>(c));
    out += buf;
  }
  return out;
}

bool IsPresentationForm(char32_t c) {
  return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

class FribidiShaperTest : public ::testing::Test {
 protected:
  // Shapes and decodes, failing the test when the output is not UTF-8.
  std::u32string ShapeToCodePoints(const std::string& in) {
    const std::optional<std::u32string> out = Decode(shaper_->Shape(in));
    EXPECT_TRUE(out.has_value()) << "output is not well-formed UTF-8";
    return out.value_or(U"");
  }

  std::unique_ptr<engine::TextShaper> shaper_ = MakeTextShaper();
};

// Expected forms worked out from the joining rules: dual-joining letters take
// initial/medial/final/isolated forms by their neighbours, alef and reh join
// only to the letter before them, and lam followed by alef becomes one
// ligature. The code points are listed left to right as they are drawn.
struct ShapeCase {
  const char* name;
  const char* input;
  std::u32string expected;
};

const ShapeCase kShapeCases[] = {
    // meem initial, reh final, hah initial, beh medial, alef final; reversed.
    {"marhaba", "مرحبا", U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
    // seen initial, lam-alef final ligature (its filler dropped), meem isolated.
    {"salam_lam_alef", "سلام", U"\uFEE1\uFEFC\uFEB3"},
    // A lone lam-alef is the isolated ligature.
    {"lam_alef_alone", "لا", U"\uFEFB"},
    // Latin and digits after Arabic: the line is right to left, the runs of
    // digits and Latin keep their own order.
    {"arabic_digits_latin", "سلام 123 abc", U"abc 123 \uFEE1\uFEFC\uFEB3"},
    {"digits_between_words", "سلام 2048 مرحبا",
     U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3 2048 \uFEE1\uFEFC\uFEB3"},
    // Brackets are mirrored, so drawn left to right they still enclose the word.
    {"brackets", "(سلام)", U"(\uFEE1\uFEFC\uFEB3)"},
    // A Latin line stays left to right with the Arabic word as one reversed run.
    {"latin_first", "Level 5: سلام", U"Level 5: \uFEE1\uFEFC\uFEB3"},
    // Controls steer joining and direction, then are dropped: a zero-width
    // non-joiner keeps lam and alef apart (both isolated), marks vanish.
    {"non_joiner", "ل\u200Cا", U"\uFE8D\uFEDD"},
    {"direction_marks", "\u200Fسلام\u200F", U"\uFEE1\uFEFC\uFEB3"},
    // Each line is its own paragraph with its own direction.
    {"multi_line", "سلام\nHello\r\nمرحبا",
     U"\uFEE1\uFEFC\uFEB3\nHello\r\n\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
    {"empty_lines_kept", "\nسلام\n", U"\n\uFEE1\uFEFC\uFEB3\n"},
};

TEST_F(FribidiShaperTest, ShapesIntoPresentationFormsInVisualOrder) {
  for (const ShapeCase& c : kShapeCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Hex(ShapeToCodePoints(c.input)), Hex(c.expected));
  }
}

TEST_F(FribidiShaperTest, SentenceKeepsNoBaseLettersOrFillers) {
  // "Choose the language" and "Game over": every letter has presentation forms.
  for (const char* in : {"اختر اللغة", "انتهت اللعبة"}) {
    SCOPED_TRACE(in);
    const std::u32string out = ShapeToCodePoints(in);
    ASSERT_FALSE(out.empty());
    for (char32_t c : out) {
      EXPECT_TRUE(c == U' ' || IsPresentationForm(c)) << Hex(std::u32string(1, c));
      EXPECT_NE(c, U'\uFEFF');
    }
  }
}

TEST_F(FribidiShaperTest, TextWithoutRightToLeftIsUnchanged) {
  for (const char* in :
       {"", "Hello, world!", "Score 12 (best 340)", "Привет", "Ελληνικά", "ภาษาไทย", "日本語",
        "한국어", "Tiếng Việt", "١٢٣ + 4", "\n\n", "a\r\nb"}) {
    SCOPED_TRACE(in);
    EXPECT_EQ(shaper_->Shape(in), in);
  }
}

TEST_F(FribidiShaperTest, InvalidBytesWithoutArabicAreReturnedAsGiven) {
  const std::string in =
      "abc\xFF\xFE"
      "def\xC0\xAF";
  EXPECT_EQ(shaper_->Shape(in), in);
}

TEST_F(FribidiShaperTest, InvalidBytesInArabicLineBecomeReplacementCharacters) {
  const std::u32string salam = U"\uFEE1\uFEFC\uFEB3";
  // Stray byte, lone continuation, overlong slash, surrogate, value past U+10FFFF.
  for (const char* bad : {"\xFF", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    SCOPED_TRACE(Hex(std::u32string(bad, bad + strlen(bad))));
    const std::u32string out = ShapeToCodePoints(std::string("سلام ") + bad);
    EXPECT_NE(out.find(U'\uFFFD'), std::u32string::npos);
    EXPECT_NE(out.find(salam), std::u32string::npos) << Hex(out);
  }
}

TEST_F(FribidiShaperTest, SequenceCutAtTheEndOfTheBufferIsNotOverread) {
  // The view ends exactly at the cut lead byte (no terminator after it), so a
  // decoder that trusts the lead byte reads outside the buffer.
  const std::string word = "مرحب";
  for (const char* cut : {"\xD8", "\xE2\x82", "\xF0\x9F\x98"}) {
    SCOPED_TRACE(Hex(std::u32string(cut, cut + strlen(cut))));
    std::vector<char> bytes(word.begin(), word.end());
    bytes.insert(bytes.end(), cut, cut + strlen(cut));
    const std::string out = shaper_->Shape(std::string_view(bytes.data(), bytes.size()));
    const std::optional<std::u32string> decoded = Decode(out);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->front(), U'\uFFFD');  // it ends the right-to-left line
    EXPECT_NE(decoded->find(U"\uFE90\uFEA3\uFEAE\uFEE3"), std::u32string::npos) << Hex(*decoded);
  }
}

}  // namespace
