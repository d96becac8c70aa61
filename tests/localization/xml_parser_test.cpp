// The language tables component: loading into slots, fonts, shaping, the
// composed texts, the shortcuts and what a missing or short table does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "common/kljucevi.h"
#include "common/stanje_igre.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "localization/jezici.h"
#include "localization/xml_parser_continue_mt.h"
#include "localization/xml_parser_mt.h"
#include "platform/headless/headless_driver.h"
#include "platform/xml/pugi_table_reader.h"
#include "screens/glavna_kamera.h"

namespace {

namespace fs = std::filesystem;

// Marks text as shaped, so a test sees which texts went through the shaper.
class OznacavacOblika : public engine::TextShaper {
 public:
  std::string Shape(std::string_view utf8) const override { return "[" + std::string(utf8) + "]"; }
};

// Counts the scene's notices that the language changed.
class Brojac : public engine::Component {
 public:
  // One successful load should add one, and a failed load nothing, so tests compare it to tell the
  // two apart.
  int promena = 0;

 protected:
  void OnLanguageChanged() override { ++promena; }
};

// A table whose text at position p is "<prefix>p", with the purchase template
// at 2 naming the theme and the price twice.
std::string Tabela(const std::string& prefiks, int brojDece) {
  std::string s = "<root>";
  for (int p = 0; p < brojDece; ++p) {
    std::string t = prefiks + std::to_string(p);
    // Both placeholders appear twice, so that a replacement stopping at the first match is
    // noticed.
    if (p == 2) t = "Buy (NAME OF THE THEME) for 500? 500 coins, (NAME OF THE THEME)!";
    s += "<t>" + t + "</t>";
  }
  return s + "</root>";
}

// SetUp writes small tables into a temporary folder, and Napravi then builds an engine that reads
// them. Anything in predPocetak must be set before Napravi, and the helpers below it use the
// objects it creates, so they come after. Napravi may run several times in a test, each time
// giving a new engine and scene.
class XmlParserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanjeIgre();
    engine::Log::SetEcho(false);
    // The test's name is part of the folder's name, so tests of this fixture do not overwrite each
    // other's tables.
    dir = fs::temp_directory_path() /
          ("mw-loc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "Lokalizacija");
    Pisi("Engleski", Tabela("en", 66));
    Pisi("Nemacki", Tabela("de", 66));
    Pisi("Tajlandski", Tabela("th", 66));
    Pisi("Arapski", Tabela("ar", 66));
    Pisi("Ceski", Tabela("cs", 66));
    Pisi("Vietnamski", Tabela("vi", 66));
    Pisi("Kratki", Tabela("x", 10));
    // A full load reads positions up to 64 for the slots, so 40 texts are too few for it but
    // enough for the purchase question.
    Pisi("Poljski", Tabela("pl", 40));
  }
  void TearDown() override {
    fs::remove_all(dir);
    ResetujStanjeIgre();
  }

  void Pisi(const std::string& ime, const std::string& sadrzaj) {
    std::ofstream(dir / "Lokalizacija" / (ime + ".xml")) << sadrzaj;
  }

  // An engine with the tables of `dir`, one object "XMLParser" whose 64
  // slots are text objects (slot 5 in bold), and a continue button's text.
  void Napravi(int verzijaStora = 0) {
    eng = std::make_unique<engine::Engine>(engine::EngineConfig{3, dir.string()});
    eng->resources().SetTableReader(xml::MakeTableReader());
    eng->services().SetShaper(std::make_unique<OznacavacOblika>());
    // Settings go in before the scene is built, so the components find them stored on their first
    // frame.
    for (auto [k, v] : predPocetak) eng->prefs().SetString(k, v);
    engine::Scene& s = eng->scene();
    s.Construct([&] {
      engine::GameObject& o = s.Create("XMLParser");
      parser = &o.Add<xmlParserMT>();
      parser->verzijaStora = verzijaStora;
      for (int i = 0; i < xmlParserMT::kBrojSlotova; ++i) {
        auto& t = s.Create("Tekst" + std::to_string(i), &o).Add<engine::TextRenderer>();
        t.SetText("pre");
        if (i == 5) t.SetRole(engine::FontRole::Bold);
        parser->Tekstovi[static_cast<size_t>(i)] = &t;
      }
      engine::GameObject& c = s.Create("ContinueDugme");
      nastavi = &c.Add<xmlParserContinueMT>();
      nastavi->Tekstovi[0] = &c.Add<engine::TextRenderer>();
      kamera = &s.Create("GlavnaKamera").Add<GlavnaKamera>();
      kamera->JezikSkripta = parser;
      brojac = &s.Create("Ekran").Add<Brojac>();
    });
    driver = std::make_unique<HeadlessDriver>(*eng);
    driver->RunFrames(1);
  }

  std::string Slot(int i) const { return parser->Tekstovi[static_cast<size_t>(i)]->text(); }
  engine::FontRole Uloga(int i) const { return parser->Tekstovi[static_cast<size_t>(i)]->role(); }
  // PromeniJezik takes no name and goes by the stored setting, so the setting has to be written
  // first.
  void Jezik(const std::string& ime) {
    eng->prefs().SetString(kljuc::kJezik, ime);
    parser->PromeniJezik();
  }
  // Both key events arrive before the one frame, so a tap that begins and ends between two frames
  // must still count.
  void Pusti(engine::Key k) {
    eng->input().KeyEvent(k, true);
    eng->input().KeyEvent(k, false);
    driver->RunFrames(1);
  }

  fs::path dir;
  std::vector<std::pair<std::string, std::string>> predPocetak;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<HeadlessDriver> driver;
  xmlParserMT* parser = nullptr;
  xmlParserContinueMT* nastavi = nullptr;
  GlavnaKamera* kamera = nullptr;
  Brojac* brojac = nullptr;
};

TEST_F(XmlParserTest, FirstEnablingLoadsNothingAndLaterOnesLoadTheStoredLanguage) {
  Napravi();
  EXPECT_EQ(Slot(1), "pre");
  // The continue button loads its own text on the first frame, in English as nothing is stored,
  // while the parser's slots still hold "pre".
  EXPECT_EQ(nastavi->Tekstovi[0]->text(), "en65");
  // Switching the object off and on enables the parser a second time, and that is what loads the
  // slots.
  parser->gameObject().SetActive(false);
  parser->gameObject().SetActive(true);
  EXPECT_EQ(Slot(1), "en0");
  EXPECT_EQ(xmlParserMT::jezik, "Engleski");
}

TEST_F(XmlParserTest, SlotsShowTheirPositionsAndSharedPositionsRepeat) {
  Napravi();
  parser->PromeniJezik();
  // Slot 0 has no position in the table, so a load leaves its text alone.
  EXPECT_EQ(Slot(0), "pre");
  EXPECT_EQ(Slot(3), "en45");
  // Slot numbers are not table positions: slot 3 reads position 45, and slots 28 and 34 both read
  // 32.
  EXPECT_EQ(Slot(28), "en32");
  EXPECT_EQ(Slot(34), "en32");
  EXPECT_EQ(Slot(48), "en42");
  EXPECT_EQ(Slot(63), "en64");
  Jezik("Nemacki");
  EXPECT_EQ(Slot(1), "de0");
  EXPECT_EQ(xmlParserMT::jezik, "Nemacki");
}

TEST_F(XmlParserTest, StoreEditionPicksTheTextOfSlot48) {
  // Editions 1 and 2 have a text of their own; an unknown one such as 3 falls back on the text of
  // edition 0.
  for (auto [verzija, ocekivano] : {std::pair{0, "en42"}, {1, "en43"}, {2, "en44"}, {3, "en42"}}) {
    SCOPED_TRACE(verzija);
    Napravi(verzija);
    parser->PromeniJezik();
    EXPECT_EQ(Slot(48), ocekivano);
  }
}

TEST_F(XmlParserTest, ThaiSwitchesEveryTextToTheThaiFontInItsWeightAndLeavingItRestoresEachRole) {
  Napravi();
  Jezik("Tajlandski");
  EXPECT_EQ(Uloga(1), engine::FontRole::Thai);
  EXPECT_EQ(Uloga(5), engine::FontRole::ThaiBold);
  // The loop includes slot 0, whose text no table fills: the font change has to reach it too.
  for (int i = 0; i < xmlParserMT::kBrojSlotova; ++i) {
    EXPECT_TRUE(Uloga(i) == engine::FontRole::Thai || Uloga(i) == engine::FontRole::ThaiBold) << i;
  }
  Jezik("Engleski");
  EXPECT_EQ(Uloga(1), engine::FontRole::Regular);
  // Slot 5 returns to Bold and not to Regular, so the role each text had before Thai must be
  // remembered.
  EXPECT_EQ(Uloga(5), engine::FontRole::Bold);
}

TEST_F(XmlParserTest, ArabicShapesSlotsAndThePurchaseQuestionButNotTheEndMessage) {
  Napravi();
  Jezik("Arapski");
  EXPECT_EQ(Slot(1), "[ar0]");
  // One pair of brackets surrounds the whole sentence and none the theme's name, so the name and
  // price are filled in first and the result is shaped once.
  EXPECT_EQ(parser->VratiTextZaTemu(1), "[Buy ar4 for 200? 200 coins, ar4!]");
  const std::string kraj = parser->VratiTextZaPoruku();
  EXPECT_TRUE(kraj == "ar49" || kraj == "ar50" || kraj == "ar51" || kraj == "ar52" ||
              kraj == "ar53")
      << kraj;
}

TEST_F(XmlParserTest, PurchaseQuestionNamesTheThemeAndItsPriceEverywhere) {
  Napravi();
  // Theme n is named at position n + 3, so theme 2 gives "en5", and its price of 600 replaces both
  // 500s of the template. No PromeniJezik is needed before the question.
  EXPECT_EQ(parser->VratiTextZaTemu(2), "Buy en5 for 600? 600 coins, en5!");
  EXPECT_EQ(parser->VratiTextZaTemu(3), "Buy en6 for 1200? 1200 coins, en6!");
  // No theme being bought offers nothing instead of reading past the prices.
  EXPECT_EQ(parser->VratiTextZaTemu(-1), "");
  EXPECT_EQ(parser->VratiTextZaTemu(4), "");
}

TEST_F(XmlParserTest, RandomTextsComeFromTheirRanges) {
  Napravi();
  std::set<std::string> kraj, obavestenja;
  // With even draws the chance that one of the five end messages never turns up in 200 tries is
  // 0.8 to the power 200, so the full sets can be compared exactly.
  for (int i = 0; i < 200; ++i) {
    kraj.insert(parser->VratiTextZaPoruku());
    eng->scene().SendByName("XMLParser", "ZakaziNotifikaciju");
    obavestenja.insert(parser->zakazanaNotifikacija);
  }
  EXPECT_EQ(kraj, (std::set<std::string>{"en49", "en50", "en51", "en52", "en53"}));
  EXPECT_EQ(obavestenja, (std::set<std::string>{"en55", "en56", "en57", "en58"}));
}

TEST_F(XmlParserTest, MissingShortOrUnknownTablesChangeNoText) {
  Napravi();
  parser->PromeniJezik();
  // Present but too short for the slots; absent; not a language at all (and
  // a name that would climb out of the data folder is never used as one).
  for (const char* ime : {"Poljski", "Svedski", "Kratki", "../Lokalizacija/Nemacki", ""}) {
    SCOPED_TRACE(ime);
    Jezik(ime);
    EXPECT_EQ(Slot(1), "en0");
    EXPECT_EQ(Slot(63), "en64");
    EXPECT_EQ(Uloga(1), engine::FontRole::Regular);
    // The one notice comes from the successful English load before the loop.
    EXPECT_EQ(brojac->promena, 1) << "a failed load announced a new language";
    // "Poljski" still answers because the question needs only positions 2 and 5 of its 40 texts.
    // "Kratki" has those positions too, yet its name is refused and the answer is empty.
    EXPECT_EQ(parser->VratiTextZaTemu(2),
              ime == std::string("Poljski") ? "Buy pl5 for 600? 600 coins, pl5!" : "");
  }
}

TEST_F(XmlParserTest, ZAndXStepThroughTheAlphabeticalListFromAFreshStart) {
  Napravi();
  Pusti(engine::Key::Z);
  EXPECT_EQ(eng->prefs().GetString(kljuc::kJezik), "Ceski");
  EXPECT_EQ(Slot(1), "cs0");
  EXPECT_EQ(nastavi->Tekstovi[0]->text(), "cs65");

  Napravi();
  // Makes sure X also starts with no language stored, whatever the first half chose.
  eng->prefs().DeleteKey(kljuc::kJezik);
  Pusti(engine::Key::X);
  EXPECT_EQ(eng->prefs().GetString(kljuc::kJezik), "Vietnamski");
  EXPECT_EQ(Slot(1), "vi0");
}

TEST_F(XmlParserTest, FirstRunLanguageNeverOverwritesAStoredOne) {
  predPocetak = {{"jezik", "Engleski"}};
  Napravi();
  eng->scene().SendByName("GlavnaKamera", "PodesiJezik", std::string("Nemacki"));
  EXPECT_EQ(eng->prefs().GetString(kljuc::kJezik), "Engleski");
  // The request for German is turned down, but the stored language is loaded into the slots all
  // the same.
  EXPECT_EQ(Slot(1), "en0");

  predPocetak = {};
  Napravi();
  kamera->PodesiJezik("Klingonski");
  // An unknown name must not be stored, or it would count as a stored language and block the valid
  // choice that follows.
  EXPECT_FALSE(eng->prefs().HasKey(kljuc::kJezik));
  kamera->PodesiJezik("Nemacki");
  EXPECT_EQ(eng->prefs().GetString(kljuc::kJezik), "Nemacki");
  EXPECT_EQ(Slot(1), "de0");
}

TEST(JeziciTest, LocalesMapToTheirLanguageOrToNone) {
  // The encoding after the dot and the variant after "@" do not affect the result, and a locale
  // without a matching table gives an empty name rather than English.
  const std::pair<const char*, const char*> slucajevi[] = {{"de_DE.UTF-8", "Nemacki"},
                                                           {"pt_BR", "Portugalski"},
                                                           {"zh_CN.utf8", "Kineski"},
                                                           {"nb_NO", "Norveski"},
                                                           {"sr_RS@latin", "Srpski"},
                                                           {"en", "Engleski"},
                                                           {"C", ""},
                                                           {"POSIX", ""},
                                                           {"fi_FI", ""},
                                                           {"", ""}};
  for (auto [lokal, jezik] : slucajevi) {
    SCOPED_TRACE(lokal);
    EXPECT_EQ(jezici::IzLokala(lokal), jezik);
  }
  // Indices count from 0, so 26 is the last of the 27 languages; names are matched with case, and
  // one that is not found gives -1.
  EXPECT_EQ(jezici::Indeks("Koreanski"), 26);
  EXPECT_EQ(jezici::Indeks("koreanski"), -1);
}

}  // namespace
