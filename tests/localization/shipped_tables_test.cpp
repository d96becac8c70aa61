// The 27 tables the game ships: each is a table the game can read, long
// enough for every slot, with the purchase placeholders, in its own script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "localization/dodatne_pozicije.h"
#include "localization/jezici.h"
#include "localization/mnozina.h"
#include "platform/xml/pugi_table_reader.h"

namespace {

// Loads each listed language's table from the data folder through the same resource loader and XML
// reader, then checks the texts by position. The folder comes from MW_DATA_DIR, or is "data"
// relative to the working directory. A table that cannot be loaded arrives as an empty one, so the
// size assertions come before any indexing and stop the test there. The English table is the
// yardstick for texts left untranslated, and the plural rules bound how many forms a template may
// have.
std::string DataDir() {
  const char* d = std::getenv("MW_DATA_DIR");
  return d ? d : "data";
}

// The code points of a UTF-8 text.
std::u32string CodePoints(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length and the first bits, and each following byte adds six. For D0
    // 96 the length is 2, D0 & 1F is 10 hex, shifted to 400, and 16 hex from the second byte makes
    // 416, a Cyrillic letter.
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    // The size check keeps a sequence cut off at the end of the text from reading past it.
    for (int k = 1; k < n && i + static_cast<size_t>(k) < s.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    }
    out += cp;
    i += static_cast<size_t>(n);
  }
  return out;
}

// How many code points of the table's texts fall in [od, doCp].
int UOpsegu(const engine::TextTable& t, char32_t od, char32_t doCp) {
  int n = 0;
  for (const std::string& s : t) {
    for (char32_t c : CodePoints(s)) n += c >= od && c <= doCp;
  }
  return n;
}

engine::TextTable Tabela(const std::string& ime) {
  engine::Resources r(DataDir());
  r.SetTableReader(xml::MakeTableReader());
  auto t = r.LoadTable("Lokalizacija/" + ime);
  return t ? *t : engine::TextTable{};
}

TEST(ShippedTablesTest, EveryLanguageHasAFullTableWithThePurchasePlaceholders) {
  const engine::TextTable engleski = Tabela("Engleski");
  for (std::string_view ime : jezici::kImena) {
    SCOPED_TRACE(ime);
    const engine::TextTable t = Tabela(std::string(ime));
    ASSERT_GE(t.size(), 66u);
    EXPECT_NE(t[2].find("(NAME OF THE THEME)"), std::string::npos) << t[2];
    EXPECT_NE(t[2].find("500"), std::string::npos) << t[2];
    for (size_t p = 0; p < 66; ++p) EXPECT_FALSE(t[p].empty()) << "position " << p;
    if (ime != "Engleski") {
      int isti = 0;
      for (size_t p = 0; p < 66; ++p) isti += t[p] == engleski[p];
      // Some equal texts are allowed, since names and short words can coincide between languages;
      // 20 or more of the 66 fail.
      EXPECT_LT(isti, 20) << "most of the table is English";
    }
  }
}

TEST(ShippedTablesTest, EveryTableWordsEveryLaterPositionTheGameReads) {
  const engine::TextTable engleski = Tabela("Engleski");
  const size_t kraj = pozicija::kPoslednja + 1;
  for (std::string_view ime : jezici::kImena) {
    SCOPED_TRACE(ime);
    const engine::TextTable t = Tabela(std::string(ime));
    ASSERT_GE(t.size(), kraj);
    int isti = 0;
    for (size_t p = 66; p < kraj; ++p) {
      EXPECT_FALSE(t[p].empty()) << "position " << p;
      EXPECT_EQ(t[p].find('\n'), std::string::npos) << "position " << p;
      // front() and back() need a non-empty text; an empty one has already been reported above,
      // and the loop goes on to the other positions.
      if (!t[p].empty()) {
        EXPECT_NE(t[p].front(), ' ') << "position " << p;
        EXPECT_NE(t[p].back(), ' ') << "position " << p;
      }
      isti += t[p] == engleski[p];
    }
    if (ime != "Engleski") {
      // A word the language shares with English ("Esc: pause" in Danish) may repeat.
      EXPECT_LE(isti, 2) << "later positions left in English";
    }
  }
}

TEST(ShippedTablesTest, TheLaterTemplatesKeepTheirPlaceholders) {
  struct Sablon {
    int pozicija;
    std::vector<std::string> mesta;
  };
  const Sablon sabloni[] = {{pozicija::kBrojRezultata, {"{n}"}},
                            {pozicija::kBrojDostignuca, {"{n}", "{player}"}},
                            {pozicija::kNagradaZa, {"{n}"}},
                            {pozicija::kPrviOpisDostignuca + 4, {"{theme}"}}};
  for (std::string_view ime : jezici::kImena) {
    SCOPED_TRACE(ime);
    const engine::TextTable t = Tabela(std::string(ime));
    ASSERT_GT(t.size(), static_cast<size_t>(pozicija::kPoslednja));
    // As many plural forms as the language has, at most.
    int oblika = 1;
    // The highest form index met over 0 to 199, plus one, is the number of forms. For "Arapski"
    // 100 gives index 5, so six forms are allowed; a language with a single rule result allows
    // one.
    for (long long n = 0; n < 200; ++n) oblika = std::max(oblika, mnozina::Oblik(ime, n) + 1);
    for (const Sablon& s : sabloni) {
      const std::string& tekst = t[static_cast<size_t>(s.pozicija)];
      const std::vector<std::string_view> oblici = mnozina::Oblici(tekst);
      EXPECT_LE(static_cast<int>(oblici.size()), oblika) << s.pozicija << ": " << tekst;
      for (const std::string_view oblik : oblici) {
        for (const std::string& m : s.mesta) {
          EXPECT_NE(oblik.find(m), std::string_view::npos) << s.pozicija << ": " << tekst;
        }
        // No other placeholder, and each one once in each form.
        EXPECT_EQ(static_cast<size_t>(std::count(oblik.begin(), oblik.end(), '{')), s.mesta.size())
            << s.pozicija << ": " << tekst;
      }
    }
  }
}

// The Japanese range covers only kana, so Chinese characters alone do not pass as Japanese. The
// threshold of 200 counts code points over the whole table, which leaves room for Latin names,
// digits and placeholders in it.
TEST(ShippedTablesTest, EachTableIsWrittenInItsOwnScript) {
  struct Pismo {
    const char* jezik;
    char32_t od, doCp;
  };
  const Pismo pisma[] = {
      {"Arapski", 0x0600, 0x06FF},  {"Tajlandski", 0x0E00, 0x0E7F}, {"Koreanski", 0xAC00, 0xD7A3},
      {"Japanski", 0x3040, 0x30FF}, {"Kineski", 0x4E00, 0x9FFF},    {"Ruski", 0x0400, 0x04FF},
      {"Grcki", 0x0370, 0x03FF},
  };
  for (const Pismo& p : pisma) {
    SCOPED_TRACE(p.jezik);
    EXPECT_GT(UOpsegu(Tabela(p.jezik), p.od, p.doCp), 200);
  }
}

}  // namespace
