// The list of linked libraries the build writes for the credits: good lines
// taken in order, damaged ones skipped, a flood cut short.

#include "app/linked_libraries.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LinkedLibraries, WellFormedLinesAreTakenInOrder) {
  // The second line ends in \r\n, and the licence checked below must come out without the carriage
  // return.
  const auto libs = linked_libraries::Parse(
      "libpng16.so.16\tlibpng\tlibpng\nlibSDL2-2.0.so.0\tSDL\tzlib/libpng\r\n");
  ASSERT_EQ(libs.size(), 2u);
  EXPECT_EQ(libs[0].ime, "libpng");
  EXPECT_EQ(libs[0].licenca, "libpng");
  EXPECT_EQ(libs[1].ime, "SDL");
  EXPECT_EQ(libs[1].licenca, "zlib/libpng");
}

TEST(LinkedLibraries, DamagedLinesAreSkipped) {
  // A line needs exactly three fields, none empty, and a 200-character name is refused as well.
  // The explicit length 15 keeps the embedded NUL in the string; that line still counts, so "Nul"
  // is the first entry expected.
  const std::string text = std::string("no tabs at all\n") + "one\ttab\n" +
                           "four\tfields\tin\tall\n" + "\tno soname\tx\n" + "libx.so\t\tno name\n" +
                           "liby.so\tY\t\n" + "libz.so\t" + std::string(200, 'z') + "\tlong\n" +
                           "\n" + std::string("lib\0.so\tNul\tok\n", 15) + "libok.so\tOK\tMIT";
  const auto libs = linked_libraries::Parse(text);
  ASSERT_EQ(libs.size(), 2u);
  EXPECT_EQ(libs[0].ime, "Nul");
  EXPECT_EQ(libs[1].ime, "OK");
  EXPECT_EQ(libs[1].licenca, "MIT") << "the last line needs no newline";
}

TEST(LinkedLibraries, AFloodOfLinesIsCutShort) {
  std::string text;
  // The count must stay above kMost for the cut to be exercised; numbered names show that the
  // earliest line is kept.
  for (int i = 0; i < 1000; ++i)
    text += "lib" + std::to_string(i) + ".so\tL" + std::to_string(i) + "\tMIT\n";
  const auto libs = linked_libraries::Parse(text);
  ASSERT_EQ(libs.size(), linked_libraries::kMost);
  EXPECT_EQ(libs.front().ime, "L0");
}

}  // namespace
