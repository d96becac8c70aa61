// The whole scene in a stored language: every text object wired to a slot
// exists and shows its table text, and the start screen is in that language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "common/kljucevi.h"
#include "common/stanje_igre.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "localization/xml_parser_mt.h"
#include "platform/headless/headless_driver.h"
#include "platform/xml/pugi_table_reader.h"
#include "scene/scene_builder.h"
#include "themes/natpis_efekta.h"

namespace {

// The platform's table reader, counting the tables it reads.
class BrojacCitanja : public engine::TableReader {
 public:
  explicit BrojacCitanja(int& procitano) : procitano_(procitano) {}
  std::optional<engine::TextTable> Read(std::string_view document,
                                        std::string& why) const override {
    ++procitano_;
    return pravi_->Read(document, why);
  }

 private:
  int& procitano_;
  std::unique_ptr<engine::TableReader> pravi_ = xml::MakeTableReader();
};

// The whole scene, built and run two frames with German stored.
class TekstoviScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanjeIgre();
    engine::Log::SetEcho(false);
    engine::Log::Drain();
    eng.resources().SetTableReader(xml::MakeTableReader());
    eng.prefs().SetString(kljuc::kJezik, "Nemacki");
    eng.scene().SetBuilder([](engine::Scene& s) { BuildScene(s, {}); });
    driver.RunFrames(2);
  }
  void TearDown() override { ResetujStanjeIgre(); }

  static std::string Data() {
    const char* data = std::getenv("MW_DATA_DIR");
    return data ? data : "data";
  }

  engine::Engine eng{engine::EngineConfig{7, Data()}};
  HeadlessDriver driver{eng};
};

TEST_F(TekstoviScene, EveryWiredSlotShowsItsTableTextInTheStoredLanguage) {
  for (const engine::LogLine& line : engine::Log::Buffered()) {
    EXPECT_EQ(line.text.find("nema teksta"), std::string::npos) << line.text;
  }
  engine::GameObject* o = eng.scene().FindIncludingInactive("XMLParser");
  ASSERT_TRUE(o);
  auto* parser = o->Get<xmlParserMT>();
  const auto table = eng.resources().LoadTable("Lokalizacija/Nemacki");
  ASSERT_TRUE(parser && table);
  int wired = 0;
  for (int i = 1; i < xmlParserMT::kBrojSlotova; ++i) {
    const engine::TextRenderer* t = parser->Tekstovi[static_cast<size_t>(i)];
    if (!t) continue;
    ++wired;
    SCOPED_TRACE("slot " + std::to_string(i) + ", " + t->gameObject().name());
    EXPECT_EQ(t->text(), (*table)[static_cast<size_t>(parser->brojkeZaTekstove[i])]);
  }
  EXPECT_GT(wired, 0);
}

TEST_F(TekstoviScene, TheLaterTextsAndTheEffectPopUpSpeakTheStoredLanguage) {
  auto tekst = [&](std::string_view ime) {
    for (engine::GameObject* o : eng.scene().Objects()) {
      if (o->name() != ime) continue;
      if (auto* t = o->Get<engine::TextRenderer>()) return t->text();
    }
    return std::string("(none)");
  };
  EXPECT_EQ(tekst("PodnaslovTekst"), "vier Schlangen, ein Hunger");
  EXPECT_EQ(tekst("QuitKarticaNaslovTekst"), "Spiel beenden?");
  EXPECT_EQ(tekst("CreditsAutoriTekst"), "Ein Spiel des Maze-Winder-Teams");
  EXPECT_EQ(tekst("TasteriSmer"), "Pfeile / WASD: lenken");
  EXPECT_EQ(tekst("ConfirmRed1Tekst"), "Münzen verdienst du beim Spielen");

  // Theme 3's pop-up names its effects in German, and in Thai with the bold Thai font.
  engine::GameObject* o = eng.scene().FindIncludingInactive("NatpisEfekta");
  ASSERT_TRUE(o);
  auto* natpis = o->Get<NatpisEfekta>();
  ASSERT_TRUE(natpis && natpis->tekst);
  EXPECT_EQ(natpis->nazivi[0], "Schneller!");
  EXPECT_EQ(natpis->nazivi[3], "Kürzer");
  eng.prefs().SetString(kljuc::kJezik, "Tajlandski");
  eng.scene().FindIncludingInactive("XMLParser")->Get<xmlParserMT>()->PromeniJezik();
  EXPECT_EQ(natpis->nazivi[0], "เร็วขึ้น!");
  EXPECT_EQ(natpis->tekst->role(), engine::FontRole::ThaiBold) << "a bold text keeps its weight";
}

// The first start reads the stored language's table once, and every text
// that shows a table text has it, the loader's continue button included.
TEST(TekstoviPrviStart, TheFirstStartReadsTheLanguageTableOnceForEveryText) {
  ResetujStanjeIgre();
  engine::Log::SetEcho(false);
  const char* data = std::getenv("MW_DATA_DIR");
  engine::Engine eng(engine::EngineConfig{7, data ? data : "data"});
  int procitano = 0;
  eng.resources().SetTableReader(std::make_unique<BrojacCitanja>(procitano));
  eng.prefs().SetString(kljuc::kJezik, "Nemacki");
  eng.scene().SetBuilder([](engine::Scene& s) { BuildScene(s, {}); });
  HeadlessDriver driver(eng);
  driver.RunFrames(2);
  EXPECT_EQ(procitano, 1);

  const auto table = eng.resources().LoadTable("Lokalizacija/Nemacki");
  ASSERT_TRUE(table && table->size() > 65);
  engine::GameObject* nastavi = eng.scene().FindIncludingInactive("ContinueDugmeTekst");
  ASSERT_TRUE(nastavi);
  EXPECT_EQ(nastavi->Get<engine::TextRenderer>()->text(), (*table)[65]);
  ResetujStanjeIgre();
}

// Each language's name lies within its flag's button, so the keyboard focus
// framed around the button never runs through the name.
TEST(JezikEkranScene, EveryLanguageNameLiesWithinTheButtonItsFocusFrames) {
  ResetujStanjeIgre();
  engine::Log::SetEcho(false);
  const char* data = std::getenv("MW_DATA_DIR");
  engine::Engine eng(engine::EngineConfig{7, data ? data : "data"});
  eng.scene().SetBuilder([](engine::Scene& s) { BuildScene(s, {}); });
  HeadlessDriver driver(eng);
  driver.RunFrames(1);
  for (int k = 0; k < 27; ++k) {
    const std::string ime = "JezikDugme" + std::to_string(k);
    SCOPED_TRACE(ime);
    engine::GameObject* dugme = eng.scene().FindIncludingInactive(ime);
    engine::GameObject* natpis = eng.scene().FindIncludingInactive(ime + "Tekst");
    ASSERT_TRUE(dugme && natpis);
    const auto* c = dugme->Get<engine::Collider>();
    const auto* t = natpis->Get<engine::TextRenderer>();
    ASSERT_TRUE(c && t);
    const float visina = c->size().y * dugme->lossyScale().y;
    const float y = natpis->position().y, pola = t->size() * natpis->lossyScale().y / 2;
    EXPECT_GE(y - pola, c->center().y - visina / 2);
    EXPECT_LE(y + pola, c->center().y + visina / 2);
  }
  ResetujStanjeIgre();
}

}  // namespace
