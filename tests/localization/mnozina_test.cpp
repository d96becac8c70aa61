// Plural forms of the table texts that carry a number: each language's rule
// picks the form, and a text with fewer forms falls back on its last.
#include "localization/mnozina.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Mnozina, EachLanguagePicksTheFormOfItsNumber) {
  struct Slucaj {
    const char* jezik;
    long long n;
    int oblik;
  };
  const Slucaj slucajevi[] = {
      {"Engleski", 1, 0},  {"Engleski", 0, 1},   {"Engleski", 2, 1},     {"Engleski", 21, 1},
      {"Francuski", 0, 0}, {"Francuski", 1, 0},  {"Francuski", 2, 1},    {"Portugalski", 0, 0},
      {"Ceski", 1, 0},     {"Ceski", 3, 1},      {"Ceski", 5, 2},        {"Ceski", 22, 2},
      {"Poljski", 1, 0},   {"Poljski", 22, 1},   {"Poljski", 12, 2},     {"Poljski", 21, 2},
      {"Ruski", 1, 0},     {"Ruski", 21, 0},     {"Ruski", 11, 2},       {"Ruski", 23, 1},
      {"Ruski", 13, 2},    {"Srpski", 101, 0},   {"Hrvatski", 34, 1},    {"Rumunski", 1, 0},
      {"Rumunski", 0, 1},  {"Rumunski", 19, 1},  {"Rumunski", 20, 2},    {"Rumunski", 101, 1},
      {"Arapski", 0, 0},   {"Arapski", 1, 1},    {"Arapski", 2, 2},      {"Arapski", 7, 3},
      {"Arapski", 11, 4},  {"Arapski", 100, 5},  {"Arapski", 103, 3},    {"Japanski", 1, 0},
      {"Kineski", 5, 0},   {"Tajlandski", 2, 0}, {"Indonezanski", 1, 0}, {"Nema takvog", 2, 0},
  };
  for (const Slucaj& s : slucajevi) {
    EXPECT_EQ(mnozina::Oblik(s.jezik, s.n), s.oblik) << s.jezik << " " << s.n;
  }
}

TEST(Mnozina, TheChosenFormGetsTheNumber) {
  const std::string en = "{n} score kept|{n} scores kept";
  EXPECT_EQ(mnozina::Izaberi("Engleski", 1, en), "1 score kept");
  EXPECT_EQ(mnozina::Izaberi("Engleski", 7, en), "7 scores kept");
  // One form serves every number; a missing form falls back on the last.
  EXPECT_EQ(mnozina::Izaberi("Ruski", 5, "Сохранено результатов: {n}"), "Сохранено результатов: 5");
  EXPECT_EQ(mnozina::Izaberi("Ruski", 5, "{n} a|{n} b"), "5 b");
  EXPECT_EQ(mnozina::Izaberi("Engleski", 3, ""), "");
}

}  // namespace
