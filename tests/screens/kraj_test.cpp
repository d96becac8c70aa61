// The revive offer and the end-of-game screen.
#include <string>
#include <vector>

#include "localization/xml_parser_mt.h"
#include "platform/xml/pugi_table_reader.h"
#include "screens/tok_pomoc.h"

namespace {

// Walks a game's ending: the revive offer or the end screen opens, its buttons and Back are tried,
// and play or the start screen follows. Each test starts the game with Pokreni, then sends a
// message by name to KontrolaProtokaKrozEkrane in place of a real death. Results are read from
// active objects, recorded messages and sounds, and the scene's load count. Zvuci hands over the
// sounds so far and empties its list, so a bare call only discards them; ZaboraviPoruke does that
// for messages. The flags are static, so loops over cases call ResetujStanjeIgre first.
std::string Tekst(engine::GameObject* o) {
  auto* t = o ? o->Get<engine::TextRenderer>() : nullptr;
  return t ? t->text() : "<none>";
}

// Marks what it shapes, so a test sees whether a text went through it.
class OznacenoOblikovanje : public engine::TextShaper {
 public:
  // "abc" comes back as "<abc>", so the first and last characters show whether a text was shaped.
  std::string Shape(std::string_view utf8) const override { return "<" + std::string(utf8) + ">"; }
};

}  // namespace

TEST_F(TokTest, TheEndScreenOpensInItsOrderWithTheThemesSound) {
  struct Slucaj {
    int tema;
    int zvuk;
  };
  for (const Slucaj c : {Slucaj{0, 11}, Slucaj{1, 11}, Slucaj{2, 2}, Slucaj{3, 2}}) {
    SCOPED_TRACE(c.tema);
    ResetujStanjeIgre();
    Pokreni(c.tema);
    Sekunde(1);
    // A second of play has left its own sounds and messages, and the comparisons below are exact,
    // so both records are emptied first.
    Zvuci();
    ZaboraviPoruke();
    eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliKrajEkran");
    const std::vector<std::string> ocekivano = {
        "KontrolaProtokaKrozEkrane UpaliKrajEkran",
        "Komunikacija LogujDogadjaj \"PoginuoTema" + std::to_string(c.tema) + "\"",
        "ZvuciSve PustiZvuk " + std::to_string(c.zvuk),
        "GooglePlay PosaljiSkor",
        "Komunikacija Reklame \"KrajIgre\"",
    };
    // Comparing whole lists makes an extra, missing or reordered message fail. The first entry is
    // the message this test sent itself.
    EXPECT_EQ(Poruke(), ocekivano);
    EXPECT_EQ(Zvuci(), std::vector<int>{c.zvuk});
  }
}

TEST_F(TokTest, OnlyTheOneInstalledAppsShareButtonMovesToTheMiddle) {
  struct Slucaj {
    bool face, twitter;
    bool fbUSredini, twUSredini;
  };
  const Slucaj slucajevi[] = {{false, false, false, false},
                              {true, true, false, false},
                              {true, false, true, false},
                              {false, true, false, true}};
  const engine::Vec3 sredina{0, -2.393f, -1.73f};
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(std::to_string(c.face) + std::to_string(c.twitter));
    ResetujStanjeIgre();
    Pokreni(1);
    // The keys are written after the start but before the end screen opens, so the screen has to
    // pick them up at that point. An app that isn't installed is a key left unset.
    if (c.face) eng->prefs().SetString("ImaFacebook", "sadsad");
    if (c.twitter) eng->prefs().SetString("ImaTwitter", "sadsad");
    const engine::Vec3 fb0 = Bilo("ShareSlikeFBDugme")->localPosition();
    const engine::Vec3 tw0 = Bilo("ShareSlikeTWDugme")->localPosition();
    // If a button already stood in the middle, the checks below could not tell a moved button from
    // one left alone.
    ASSERT_NE(fb0, sredina);
    ASSERT_NE(tw0, sredina);
    eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliKrajEkran");
    auto* kraj = Komponenta<KrajEkran>("KrajEkran");
    EXPECT_EQ(kraj->imaFace, c.face);
    EXPECT_EQ(kraj->imaTwitter, c.twitter);
    // With both apps or neither, each button must keep its exact starting position. With Facebook
    // alone, only its button goes to x 0, and the Twitter button stays where it was.
    EXPECT_EQ(Bilo("ShareSlikeFBDugme")->localPosition(), c.fbUSredini ? sredina : fb0);
    EXPECT_EQ(Bilo("ShareSlikeTWDugme")->localPosition(), c.twUSredini ? sredina : tw0);
  }
}

TEST_F(TokTest, ReviveCountsAsADialogAndLeadsToTheVideoOrTheEndScreen) {
  Pokreni(2);
  Sekunde(2);
  // Set beforehand so that finding it false after Yes proves the click cleared it.
  StanjeKomunikacije::zoveVideoReklameIzShop = true;
  eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliReviveEkran");
  Kadrovi(1);
  EXPECT_TRUE(Aktivan("ReviveEkran"));
  EXPECT_FALSE(Aktivan("KontroleSve"));
  EXPECT_TRUE(KontrolaDijalogaMT::DijalogPrikazan);

  // Yes: the video is asked for as a revive, and the offer stays up without a limit.
  Zvuci();
  ZaboraviPoruke();
  Klik("YesDugme");
  EXPECT_FALSE(StanjeKomunikacije::zoveVideoReklameIzShop);
  EXPECT_TRUE(Poslato("Komunikacija PustiVideoReklame"));
  EXPECT_EQ(Zvuci(), std::vector<int>{1});
  Sekunde(60);
  EXPECT_TRUE(Aktivan("ReviveEkran"));

  // Back with an ad up only closes the ad.
  StanjeKomunikacije::Chartboost = true;
  ZaboraviPoruke();
  Taster(engine::Key::Back);
  EXPECT_TRUE(Poslato("Komunikacija SkloniChartboost"));
  EXPECT_TRUE(Aktivan("ReviveEkran"));
  StanjeKomunikacije::Chartboost = false;

  // No leads to the end screen, and the revive no longer counts as a dialog.
  Klik("NoDugme");
  EXPECT_TRUE(Aktivan("KrajEkran"));
  EXPECT_FALSE(Aktivan("ReviveEkran"));
  EXPECT_FALSE(KontrolaDijalogaMT::DijalogPrikazan);
}

TEST_F(TokTest, TheEndScreenShowsTheSecondDeathAfterARevive) {
  Pokreni(1);
  Sekunde(2);
  // The first death, and the bridge offers the revive.
  StanjeKomunikacije::trenutanSkor = 5;
  StanjeKomunikacije::trenutnaDuzina = 4;
  eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliReviveEkran");
  Kadrovi(1);
  Klik("YesDugme");
  // The video was watched: play resumes.
  eng->scene().SendByName("KontrolaProtokaKrozEkrane", "Ozivi");
  EXPECT_FALSE(Aktivan("ReviveEkran"));
  Sekunde(2);
  // The second death overwrites the values; now there is no video.
  StanjeKomunikacije::trenutanSkor = 17;
  StanjeKomunikacije::trenutnaDuzina = 11;
  eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliKrajEkran");
  // The first death left 5 and 4, so a screen still holding the old values would fail on both
  // texts.
  EXPECT_EQ(Tekst(Nadji("KrajScoreTekst")), "17");
  EXPECT_EQ(Tekst(Nadji("KrajDuzinaBrojTekst")), "11");
}

TEST_F(TokTest, EndScreenButtonsAndBack) {
  struct Slucaj {
    const char* dugme;
    const char* poruka;
  };
  const Slucaj slanja[] = {{"ShareSlikeFBDugme", "ScreenshotKontroler ShareSlikeFB"},
                           {"ShareSlikeTWDugme", "ScreenshotKontroler ShareSlikeTW"},
                           {"ShareSlikeDefaultDugme", "ScreenshotKontroler ShareSlikeDefault"},
                           {"LeaderboardDugme", "GooglePlay PrikaziLeaderboardZaTemu"}};
  Pokreni(0);
  eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliKrajEkran");
  Kadrovi(1);
  for (const Slucaj& c : slanja) {
    SCOPED_TRACE(c.dugme);
    // Emptied for each button, so one click must account for exactly one click sound and its own
    // message.
    Zvuci();
    ZaboraviPoruke();
    Klik(c.dugme);
    EXPECT_TRUE(Poslato(c.poruka));
    EXPECT_EQ(Zvuci(), std::vector<int>{1});
    EXPECT_TRUE(Aktivan("KrajEkran"));
  }
  // Back while a dialog counts as up does nothing; with an ad up it closes the ad.
  StanjeDijaloga::DijalogPrikazan = true;
  ZaboraviPoruke();
  Taster(engine::Key::Back);
  // The first start counts as load 1, so a count still at 1 means that Back did not reload the
  // scene.
  EXPECT_EQ(eng->scene().loadCount(), 1);
  StanjeKomunikacije::Chartboost = true;
  Taster(engine::Key::Back);
  EXPECT_TRUE(Poslato("Komunikacija SkloniChartboost"));
  EXPECT_EQ(eng->scene().loadCount(), 1);
  StanjeKomunikacije::Chartboost = false;
  // Both flags are static and would go on holding Back off, so they are cleared before the buttons
  // that leave the screen are tried.
  StanjeDijaloga::DijalogPrikazan = false;

  // Restart: straight into play of the same theme.
  Klik("RestartDugme");
  // The loads add up through the rest of the test: the start is 1, Restart makes 2, Home 3 and
  // Back 4.
  EXPECT_EQ(eng->scene().loadCount(), 2);
  EXPECT_FALSE(KontrolaProtokaKrozEkraneMT::upaliPocetni);
  EXPECT_FALSE(Aktivan("KrajEkran"));
  // Home from a second end screen: the start screen.
  eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliKrajEkran");
  Kadrovi(1);
  Klik("HomeDugme");
  EXPECT_EQ(eng->scene().loadCount(), 3);
  EXPECT_TRUE(Aktivan("0PocetniEkran"));
  // Back on the end screen is Home without the click.
  eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliKrajEkran");
  Kadrovi(1);
  Zvuci();
  Taster(engine::Key::Back);
  EXPECT_EQ(eng->scene().loadCount(), 4);
  EXPECT_TRUE(Aktivan("0PocetniEkran"));
  // The reload may play sounds of its own, so only sound 1, the click, is ruled out.
  for (int z : Zvuci()) EXPECT_NE(z, 1);
}

TEST_F(TokTest, TheEndMessageComesFromTheTablesShapedOnlyForArabic) {
  for (const char* jezik : {"Engleski", "Arapski"}) {
    SCOPED_TRACE(jezik);
    ResetujStanjeIgre();
    Pokreni(1);
    // The shaper, the table reader and the language are all in place before the parser is added
    // and given its frame, so the texts are loaded with them.
    eng->services().SetShaper(std::make_unique<OznacenoOblikovanje>());
    eng->resources().SetTableReader(xml::MakeTableReader());
    eng->prefs().SetString("jezik", jezik);
    eng->scene().Create("XMLParser").Add<xmlParserMT>();
    Kadrovi(1);
    eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliKrajEkran");
    const std::string poruka = Tekst(Nadji("KrajPorukaTekst"));
    // The markers alone take two characters: an empty message that was shaped would be "<>" and
    // fail here.
    ASSERT_GT(poruka.size(), 2u);
    const bool oblikovano = poruka.front() == '<' && poruka.back() == '>';
    EXPECT_EQ(oblikovano, std::string(jezik) == "Arapski") << poruka;
  }
}
