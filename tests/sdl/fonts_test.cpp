/*
 * Checks the way from a string to pixels, mostly against the fonts installed on the machine. A
 * role and a language choose a chain of faces, SplitRuns gives each character to a face of that
 * chain, and RenderText draws the result into a surface. The tests look at each stage by itself,
 * with made-up glyph tests where the splitting rules need exact answers. They share one
 * FontLibrary. Lookup of faces by family and UTF-8 decoding are tested at the end.
 */
#include "platform/sdl/fonts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/log.h"
#include "frontend/font_runs.h"
#include "frontend/utf8.h"
#include "platform/sdl/text_render.h"
#include "sdl/language_samples.h"

namespace sdl {
namespace {

using engine::FontRole;

// Code points make a failure readable where the glyphs themselves may not print. An empty input
// gives an empty string, so comparing with "" means that nothing is missing.
std::string Hex(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    // Room enough for the longest output: "U+", eight hex digits, a space and the final zero take
    // 12 bytes.
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(c));
    out += buf;
  }
  return out;
}

// Searches everything in the log buffer, which can include lines from earlier tests, so `piece`
// should be text that no other test logs.
bool LoggedWarning(const std::string& piece) {
  for (const engine::LogLine& line : engine::Log::Buffered()) {
    if (line.level >= engine::LogLevel::Warning && line.text.find(piece) != std::string::npos) {
      return true;
    }
  }
  return false;
}

TEST(FontCoverageTest, EveryRoleDrawsEveryLanguageWithoutMissingGlyphs) {
  FontLibrary& fonts = FontLibrary::Shared();
  ASSERT_TRUE(fonts.ready());
  const FontRole roles[] = {FontRole::Regular, FontRole::Bold, FontRole::Thai, FontRole::Digits,
                            FontRole::ThaiBold};
  for (FontRole role : roles) {
    ASSERT_FALSE(fonts.Chain(role, CjkVariant::SimplifiedChinese).empty());
    for (const auto& sample : sdl_test::kLanguageSamples) {
      SCOPED_TRACE(std::string(sample.name) + " in role " + std::to_string(static_cast<int>(role)));
      EXPECT_EQ(Hex(fonts.MissingGlyphs(sample.text, role, sample.language)), "");
    }
    // Digits and signs must be there in each role even without a language hint, the Thai and digit
    // roles included.
    EXPECT_EQ(Hex(fonts.MissingGlyphs("0123456789 +-:%x", role, "")), "");
  }
}

TEST(FontCoverageTest, EachLanguageSampleRendersToPixels) {
  for (const auto& sample : sdl_test::kLanguageSamples) {
    SCOPED_TRACE(std::string(sample.name));
    TextRequest r;
    r.utf8 = std::string(sample.text);
    r.language = std::string(sample.language);
    r.linePixels = 24;
    const TextImage image = RenderText(FontLibrary::Shared(), r);
    ASSERT_TRUE(image.surface);
    EXPECT_GT(image.surface->w, 100);
    // Some of it is ink: glyphs were drawn, not only spaces.
    SDL_LockSurface(image.surface.get());
    long ink = 0;
    for (int y = 0; y < image.surface->h; ++y) {
      // The pitch is in bytes and can be more than four times the width, so the row is found with
      // byte arithmetic before the cast to pixels.
      const auto* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(image.surface->pixels) + y * image.surface->pitch);
      // The top byte of a pixel is read as its opacity; above 128 the pixel is more than half
      // covered.
      for (int x = 0; x < image.surface->w; ++x) ink += (row[x] >> 24) > 128;
    }
    SDL_UnlockSurface(image.surface.get());
    // More than one inked pixel per column on average, which a few stray dots would not reach.
    EXPECT_GT(ink, image.surface->w);
  }
}

TEST(FontCoverageTest, ThaiRolesLeadWithTheThaiFontInTheirWeight) {
  FontLibrary& fonts = FontLibrary::Shared();
  for (auto [role, slot] : {std::pair{FontRole::Thai, FaceSlot::Thai},
                            std::pair{FontRole::ThaiBold, FaceSlot::ThaiBold}}) {
    SCOPED_TRACE(static_cast<int>(role));
    const auto chain = fonts.Chain(role, CjkVariant::SimplifiedChinese);
    ASSERT_FALSE(chain.empty());
    // The front of the chain is tried first, so Thai text does not fall to a general face that
    // also has the letters.
    EXPECT_EQ(chain.front(), slot);
    ASSERT_TRUE(fonts.Face(slot));
    EXPECT_NE(fonts.Face(slot)->family.find("Thai"), std::string::npos);
  }
  // The bold face is a bold file, not the regular one drawn heavier.
  EXPECT_FALSE(fonts.Face(FaceSlot::ThaiBold)->syntheticBold);
  EXPECT_NE(fonts.Face(FaceSlot::ThaiBold)->file, fonts.Face(FaceSlot::Thai)->file);
}

// A Thai label in the bold role draws heavier strokes than in the regular one.
TEST(FontCoverageTest, ThaiBoldDrawsMoreInkThanThaiRegular) {
  // Adds up opacity instead of counting pixels, so the soft edges of a stroke count in part.
  auto ink = [](FontRole role) {
    TextRequest r;
    r.utf8 = "เล่นเกม";
    r.role = role;
    r.language = "th";
    r.linePixels = 40;
    const TextImage image = RenderText(FontLibrary::Shared(), r);
    long sum = 0;
    // No surface counts as 0, so a bold label that fails to draw cannot pass the comparison below.
    if (!image.surface) return sum;
    for (int y = 0; y < image.surface->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(image.surface->pixels) + y * image.surface->pitch);
      for (int x = 0; x < image.surface->w; ++x) sum += row[x] >> 24;
    }
    return sum;
  };
  // Bold needs over a tenth more: for 1000 in regular, more than 1100. The product comes first
  // because 11 / 10 alone would be 1 in integers.
  EXPECT_GT(ink(FontRole::ThaiBold), ink(FontRole::Thai) * 11 / 10);
}

TEST(CjkVariantTest, LanguageHintChoosesTheFace) {
  struct Case {
    const char* hint;
    CjkVariant want;
  };
  // Case and the separator, "-" or "_", do not matter, and a region or script picks between the
  // Chinese variants. "jav" guards against matching on the first two letters alone. Hints that
  // name no CJK language get Simplified Chinese.
  const Case cases[] = {
      {"ja", CjkVariant::Japanese},
      {"ja-JP", CjkVariant::Japanese},
      {"ko", CjkVariant::Korean},
      {"KO_kr", CjkVariant::Korean},
      {"zh-CN", CjkVariant::SimplifiedChinese},
      {"zh", CjkVariant::SimplifiedChinese},
      {"zh-TW", CjkVariant::TraditionalChinese},
      {"zh_hk", CjkVariant::TraditionalChinese},
      {"zh-Hant", CjkVariant::TraditionalChinese},
      {"", CjkVariant::SimplifiedChinese},
      {"jav", CjkVariant::SimplifiedChinese},
      {"en", CjkVariant::SimplifiedChinese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    EXPECT_EQ(CjkVariantFor(c.hint), c.want);
  }
}

TEST(CjkVariantTest, JapaneseAndChineseFacesDrawTheSameCharacterDifferently) {
  // U+9AA8 has a different inner stroke in Japanese and Simplified Chinese.
  auto render = [](const char* language) {
    TextRequest r;
    r.utf8 = "\u9AA8";
    r.language = language;
    r.linePixels = 64;
    return RenderText(FontLibrary::Shared(), r);
  };
  const TextImage ja = render("ja");
  const TextImage zh = render("zh-CN");
  ASSERT_TRUE(ja.surface && zh.surface);
  // Both images must have the same size before memcmp reads one length from each; then a
  // difference can only come from the pixel bytes.
  ASSERT_EQ(ja.surface->w, zh.surface->w);
  ASSERT_EQ(ja.surface->h, zh.surface->h);
  const size_t bytes = static_cast<size_t>(ja.surface->pitch) * ja.surface->h;
  EXPECT_NE(std::memcmp(ja.surface->pixels, zh.surface->pixels, bytes), 0);
}

TEST(SplitRunsTest, CharactersGoToTheFirstFontThatHasThem) {
  // Font 0 has ASCII only; font 1 everything but ASCII letters; font 2 everything.
  const frontend::GlyphTest has = [](int font, char32_t cp) {
    if (font == 0) return cp < 0x80;
    if (font == 1) return cp >= 0x80 || frontend::IsNeutral(cp);
    return true;
  };
  std::u32string missing;
  // The space after "ab" stays with font 0. Font 0 also has the comma and space after the CJK
  // pair, but font 1 keeps them since it has them too. "c" is not in font 1, so the text goes back
  // to font 0, and font 2 is never reached.
  const auto runs = frontend::SplitRuns(U"ab \u4E16\u754C, cd", 3, has, &missing);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].font, 0);
  EXPECT_EQ(runs[0].text, U"ab ");
  EXPECT_EQ(runs[1].font, 1);
  EXPECT_EQ(runs[1].text, U"\u4E16\u754C, ") << "neutral characters stay with the run";
  EXPECT_EQ(runs[2].font, 0);
  EXPECT_EQ(runs[2].text, U"cd");
  EXPECT_TRUE(missing.empty());
}

TEST(SplitRunsTest, MissingCharactersAreReportedAndFormatCharactersDropped) {
  const frontend::GlyphTest asciiOnly = [](int, char32_t cp) { return cp < 0x80; };
  std::u32string missing;
  // U+200B and U+FEFF are format characters: they vanish without being reported. U+0E01 has no
  // font, so it is reported but stays in the current run and does not split it.
  const auto runs = frontend::SplitRuns(U"a\u200Bb\uFEFF\u0E01c", 1, asciiOnly, &missing);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, U"ab\u0E01c");  // the missing one still draws (as a box)
  EXPECT_EQ(missing, U"\u0E01");
  EXPECT_TRUE(frontend::SplitRuns(U"", 1, asciiOnly).empty());
}

TEST(SplitRunsTest, RealFontsSplitLatinCjkAndThai) {
  FontLibrary& fonts = FontLibrary::Shared();
  const auto chain = fonts.Chain(FontRole::Regular, CjkVariant::Japanese);
  const auto runs = frontend::SplitRuns(
      U"Score: \u5F97\u70B9 \u0E04\u0E30\u0E41\u0E19\u0E19", static_cast<int>(chain.size()),
      [&](int f, char32_t cp) { return fonts.HasGlyph(chain[f], cp); });
  ASSERT_EQ(runs.size(), 3u);
  // A run's font is an index into the chain passed in, not a FaceSlot, so it has to be looked up
  // there.
  EXPECT_EQ(chain[runs[0].font], FaceSlot::Sans);
  // Relies on the CJK slots following FaceSlot::Cjk in the order of CjkVariant; reordering either
  // enum breaks this sum.
  EXPECT_EQ(chain[runs[1].font], static_cast<FaceSlot>(static_cast<int>(FaceSlot::Cjk) +
                                                       static_cast<int>(CjkVariant::Japanese)));
  EXPECT_EQ(chain[runs[2].font], FaceSlot::Thai);
}

TEST(RenderTextTest, LinesStackAtTheMainFontsPitch) {
  TextRequest one;
  one.utf8 = "Coins";
  one.linePixels = 30;
  TextRequest three = one;
  three.utf8 = "Coins\n\u91D1\u5E01\nเหรียญ";
  const TextImage a = RenderText(FontLibrary::Shared(), one);
  const TextImage b = RenderText(FontLibrary::Shared(), three);
  ASSERT_TRUE(a.surface && b.surface);
  EXPECT_NEAR(a.blockHeight, 30, 2);
  // Exact, although the second and third lines use other fonts: a fallback face with taller
  // metrics must not push the lines apart.
  EXPECT_EQ(b.blockHeight, 3 * a.blockHeight);
}

TEST(RenderTextTest, NothingToDrawGivesNoSurface) {
  TextRequest r;
  r.linePixels = 20;
  // Empty text, a lone line break, a format character and control characters: none leaves a glyph
  // to draw.
  for (const char* text : {"", "\n", "\u200B", "\x01\x7f"}) {
    SCOPED_TRACE(text);
    r.utf8 = text;
    EXPECT_FALSE(RenderText(FontLibrary::Shared(), r).surface);
  }
  r.utf8 = "x";
  // Here the text can be drawn and the size is what rules it out.
  r.linePixels = 0.5f;
  EXPECT_FALSE(RenderText(FontLibrary::Shared(), r).surface);
}

TEST(FindFaceTest, AMissingFamilyNamesThePackageToInstall) {
  // The request holds the family, whether bold is wanted, a language and the package to name in
  // the warning. With no language there is nothing to choose a substitute by, so the result is
  // empty.
  EXPECT_FALSE(fonts::FindFace({"No Such Family Qq", false, "", "fonts-no-such-package"}));
  EXPECT_TRUE(LoggedWarning("fonts-no-such-package"));
  // With a language, another installed font that covers it stands in.
  const auto substitute = fonts::FindFace({"No Such Thai Family Qq", false, "th", "fonts-thai-qq"});
  ASSERT_TRUE(substitute);
  // The warning is due even though a substitute was found.
  EXPECT_TRUE(LoggedWarning("fonts-thai-qq"));
}

TEST(FindFaceTest, CjkFamiliesFindTheirFaceInTheCollection) {
  const auto jp = fonts::FindFace({"Noto Sans CJK JP", false, "ja", "fonts-noto-cjk"});
  const auto kr = fonts::FindFace({"Noto Sans CJK KR", false, "ko", "fonts-noto-cjk"});
  ASSERT_TRUE(jp && kr);
  EXPECT_EQ(jp->file, kr->file);
  // The two faces share one file, so only the index tells them apart; losing it would draw Korean
  // text with the Japanese face.
  EXPECT_NE(jp->index, kr->index);
  const auto bold = fonts::FindFace({"Noto Sans", true, "", "fonts-noto-core"});
  ASSERT_TRUE(bold);
  EXPECT_FALSE(bold->syntheticBold);
  EXPECT_NE(bold->file.find("Bold"), std::string::npos);
}

TEST(Utf8Test, DecodesAndReplacesBadSequences) {
  struct Case {
    std::string in;
    std::u32string want;
  };
  // A bad sequence becomes one U+FFFD however many bytes it has, and the letter after it survives.
  // The literals before "a" are split because a hex escape would take that letter as another
  // digit.
  const Case cases[] = {
      {"a\xC3\xA9\xE4\xB8\x96\xF0\x9F\x98\x80", U"a\u00E9\u4E16\U0001F600"},
      {"\xC3", U"\uFFFD"},          // cut short
      {"\xC0\xAF", U"\uFFFD"},      // overlong
      {"\xED\xA0\x80", U"\uFFFD"},  // surrogate
      {"\xFF"
       "a",
       U"\uFFFDa"},  // never valid
      {"\xE4\xB8"
       "a",
       U"\uFFFDa"},  // cut short before an ASCII letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.want));
    EXPECT_EQ(frontend::DecodeUtf8(c.in), c.want);
  }
  std::string round;
  // The first case has sequences of one, two, three and four bytes, so encoding it again covers
  // each length. The others cannot come back, as U+FFFD has replaced their bytes.
  for (char32_t cp : frontend::DecodeUtf8(cases[0].in)) frontend::AppendUtf8(round, cp);
  EXPECT_EQ(round, cases[0].in);
}

}  // namespace
}  // namespace sdl
