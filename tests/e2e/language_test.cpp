// The languages through the automation protocol: a stored language on every
// screen's texts, choosing one on the language screen, the choice surviving
// a restart, and the language list's drag bounds and tap rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/game_process.h"

namespace {

using nlohmann::json;

// The text of the one text object a `print texts PREFIX` answer holds.
std::string Only(const json& answer) {
  // Any other number of texts returns the whole answer in angle brackets. The comparison in the
  // test then fails and shows what was there, where indexing an empty list would not.
  if (answer["texts"].size() != 1) return "<" + answer.dump() + ">";
  return answer["texts"][0]["text"];
}

// Leads from the loader to the start screen; the waits leave time for the loader to finish and for
// the screen change.
const char* kDoMenija = "frames 1\nwait 4.05\nclick ContinueDugme\nwait 0.9\n";

// Both runs share one store file. The first starts in German and switches to Russian by a tap; the
// second sets no language, so what it shows must come from the store.
TEST(Language, TheStoredLanguageShowsOnEveryScreenAndAChoiceSurvivesARestart) {
  const std::string prefs = TempDir() + "/prefs.sqlite";
  const std::vector<std::string> args = {"--headless", "--prefs", prefs, "--seed", "3"};
  // The language is stored before the first frame, so that even the loader's text is already
  // German. The trailing numbers are the indexes of the answers checked below.
  GameRun first = RunGame(args,
                          "pref set jezik string \"Nemacki\"\n"
                          "frames 2\n"
                          "print texts UcitavanjeTekst\n"  // 0
                          "wait 4.05\n"
                          "print texts ContinueDugmeTekst\n"  // 1
                          "click ContinueDugme\nwait 0.9\n"
                          "print texts PlayDugmeTekst\n"   // 2
                          "print texts Tema1DugmeTekst\n"  // 3
                          "send KontrolaProtokaKrozEkrane UpaliJezikEkran\nwait 0.5\n"
                          "print screens\n"                 // 4
                          "print texts JezikNaslovTekst\n"  // 5
                          "print object Obelezivac\n"       // 6
                          "print object JezikDugme5\n"      // 7
                          "click JezikDugme3\nframes 2\n"
                          "print texts JezikNaslovTekst\n"  // 8
                          "print object Obelezivac\n"       // 9
                          "print object JezikDugme3\n"      // 10
                          "key press Back\nwait 0.5\n"
                          "print screens\n"                    // 11
                          "print texts SettingsNaslovTekst\n"  // 12
                          "send KontrolaProtokaKrozEkrane UpaliPauzaDijalog\nframes 2\n"
                          "print texts ResumeDugmeTekst\n");  // 13
  ASSERT_EQ(first.status, 0) << first.err;
  const std::vector<json> a = first.answers();
  // Every index below depends on this count; a missing answer would shift the ones after it.
  ASSERT_EQ(a.size(), 14u) << first.out;
  EXPECT_EQ(Only(a[0]), "Lädt...");
  EXPECT_EQ(Only(a[1]), "Weiter");
  EXPECT_EQ(Only(a[2]), "Spielen");
  EXPECT_EQ(Only(a[3]), "Blöcke");
  EXPECT_EQ(a[4]["screen"], 5);
  EXPECT_EQ(Only(a[5]), "Sprache");
  // The marker is compared with the flag's own position, so the test holds no coordinates of the
  // layout.
  EXPECT_EQ(a[6]["position"], a[7]["position"]) << "the marker frames the German flag";
  EXPECT_EQ(Only(a[8]), "Язык") << "a tap on the Russian flag reloads the texts";
  EXPECT_EQ(a[9]["position"], a[10]["position"]);
  // The language screen was opened by a message from the start screen, yet Back leads to settings,
  // screen 1, and not to where the player was.
  EXPECT_EQ(a[11]["screen"], 1) << "Back goes to the settings screen";
  EXPECT_EQ(Only(a[12]), "Настройки");
  // The pause dialog is opened only after the change, which shows that the new language also
  // reaches texts that were not on display at the tap.
  EXPECT_EQ(Only(a[13]), "Продолжить");

  GameRun again =
      RunGame(args, std::string(kDoMenija) + "print texts PlayDugmeTekst\nprint prefs\n");
  ASSERT_EQ(again.status, 0) << again.err;
  const std::vector<json> b = again.answers();
  ASSERT_EQ(b.size(), 2u) << again.out;
  EXPECT_EQ(Only(b[0]), "Играть");
  // The store keeps the language by name, not by the number of its flag.
  EXPECT_EQ(b[1]["prefs"]["jezik"]["value"], "Ruski");
}

// One press of Back must do one thing. With the pause dialog over the language screen it closes
// the dialog, while the screen stays and leaves only a line in the log.
TEST(Language, BackUnderADialogClosesTheDialogAndTheScreenOnlyNotesIt) {
  const std::vector<std::string> args = {"--headless", "--prefs", ":memory:", "--seed", "3"};
  GameRun r = RunGame(args, std::string(kDoMenija) +
                                "send KontrolaProtokaKrozEkrane UpaliJezikEkran\nwait 0.5\n"
                                "send KontrolaProtokaKrozEkrane UpaliPauzaDijalog\nwait 0.5\n"
                                "print screens\nprint log\n"
                                "key press Back\nwait 0.5\n"
                                "print screens\nprint log\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<json> a = r.answers();
  ASSERT_EQ(a.size(), 4u) << r.out;
  EXPECT_EQ(a[0]["screen"], 5);
  EXPECT_EQ(a[0]["activeDialogs"], json::array({"PauzaDijalog"}));
  EXPECT_EQ(a[2]["screen"], 5) << "the language screen stays";
  EXPECT_EQ(a[2]["activeDialogs"], json::array());
  int nista = 0;
  // Each comparison adds 0 or 1. Exactly one such line is expected: none would mean the screen did
  // not notice the key, two that it handled the press twice.
  for (const json& l : a[3]["lines"]) nista += l["text"] == "nista";
  EXPECT_EQ(nista, 1) << a[3].dump();
}

// The order of the steps matters: the long press and the short tap hit the same point, so between
// them the list has to return to its starting place. The swipe to the lower bound does that.
TEST(Language, TheListScrollsWithinItsBoundsAndOnlyShortTapsChoose) {
  const std::vector<std::string> args = {"--headless", "--prefs", ":memory:", "--seed", "3"};
  // Flag 4 (Portuguese) sits in the middle column of the second row.
  GameRun r = RunGame(args, std::string(kDoMenija) +
                                "send KontrolaProtokaKrozEkrane UpaliJezikEkran\nwait 0.5\n"
                                "print object JezikDugme4\n"  // 0
                                "pointer down 270 400\nwait 0.3\npointer up 270 400\nframes 2\n"
                                "print prefs\n"  // 1 a long press: no choice
                                "swipe 270 850 270 100 6\nframes 1\n"
                                "print object JezikLista\n"  // 2 up to its upper bound
                                "swipe 270 100 270 900 6\nframes 1\n"
                                "print object JezikLista\n"  // 3 down to its lower bound
                                "pointer down 270 400\nframes 1\npointer up 270 400\nframes 2\n"
                                "print prefs\n");  // 4 a short tap chooses
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<json> a = r.answers();
  ASSERT_EQ(a.size(), 5u) << r.out;
  // The presses use fixed coordinates, so the flag must really be near y = 400. Were it elsewhere,
  // the long press would choose nothing for the wrong reason and the next check would prove
  // nothing.
  const double fy = a[0]["screen"][1];
  ASSERT_NEAR(fy, 400, 20) << "the flag is where the presses go";
  // Holding for 0.3 seconds is too long for a tap, so nothing is stored; the later press lasts one
  // frame and does choose.
  EXPECT_FALSE(a[1]["prefs"].contains("jezik"));
  // The finger travels 850 - 100 = 750 up, but the list stops at 5.2. The swipe back covers 800,
  // which is more than the way up, and the list stops at 0 without going below it.
  EXPECT_FLOAT_EQ(a[2]["localPosition"][1].get<float>(), 5.2f);
  EXPECT_FLOAT_EQ(a[3]["localPosition"][1].get<float>(), 0.0f);
  EXPECT_EQ(a[4]["prefs"]["jezik"]["value"], "Portugalski");
}

// In both cases the game has to run on with status 0, keep the text it already shows and name the
// reason in its log.
TEST(Language, AMissingTableOrAStrangeStoredNameChangesNoTextAndSaysWhy) {
  namespace fs = std::filesystem;
  // A data folder without the tables asked for.
  const std::string data = TempDir();
  // The folder exists but holds no tables, so the data folder is accepted at the start and the
  // lack shows only when a language is loaded.
  fs::create_directories(data + "/Lokalizacija");
  struct Case {
    const char* jezik;
    const char* why;
  };
  // The first name is a known language whose table is absent, so the log names the file. The
  // second contains a path and is turned down as an unknown name, with a different message.
  for (const Case& c : {Case{"Nemacki", "Lokalizacija/Nemacki"},
                        Case{"../Lokalizacija/Engleski", "jezik nije poznat"}}) {
    SCOPED_TRACE(c.jezik);
    GameRun r = RunGame({"--headless", "--prefs", ":memory:", "--data", data},
                        std::string("pref set jezik string \"") + c.jezik + "\"\n" + kDoMenija +
                            "print texts PlayDugmeTekst\nprint log\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<json> a = r.answers();
    ASSERT_EQ(a.size(), 2u) << r.out;
    EXPECT_EQ(Only(a[0]), "PLAY") << "the scene's own text stays";
    // The whole log answer is searched as text, so the reason may stand in any of its lines.
    EXPECT_NE(a[1].dump().find(c.why), std::string::npos) << a[1].dump();
  }
}

}  // namespace
