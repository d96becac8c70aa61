// The whole loop of a player through the automation protocol: loader, start
// screen, play, pause, death, the finish dialog, Restart, Home and quitting,
// once by touch and once with the keyboard alone.
#include <gtest/gtest.h>

#include <string>

#include "e2e/game_process.h"

namespace {

using nlohmann::json;

const std::vector<std::string> kArgs = {"--headless", "--prefs", ":memory:", "--seed",
                                        "4",          "--board", "10x5"};

// Turns the snake round into its own body: a death two steps later.
const char* kUmri = "key press Up\nwait 0.1\nkey press Left\nwait 0.1\nkey press Down\nwait 1.2\n";

TEST(Flow, ANewPlayerWalksTheWholeLoopByTouch) {
  const std::string script = std::string(
                                 // No ad loads and the host stays silent at a
                                 // death, so the finish dialog follows it.
                                 "pref set LokalneReklameNeuspesne int 1\n"
                                 "pref set LokalniDomacinNeOdgovara int 1\n"
                                 "frames 1\n"
                                 "print screens\n"  // 0 loader
                                 "wait 4.05\n"
                                 "click ContinueDugme\n"
                                 "wait 0.9\n"
                                 "print screens\n"                   // 1 start screen
                                 "print sounds\n"                    // 2 music
                                 "print object Tema1DugmeAktivan\n"  // 3 the free theme chosen
                                 "click PlayDugme\n"
                                 "wait 1\n"
                                 "print screens\n"  // 4 play
                                 "print sounds\n"   // 5 no music
                                 "key press Back\n"
                                 "frames 1\n"
                                 "print screens\n"  // 6 pause dialog
                                 "key press Back\n"
                                 "wait 1.5\n"
                                 "print board\n") +  // 7 resumed
                             kUmri +
                             "print screens\n"  // 8 finish dialog
                             "click RestartDugme\n"
                             "frames 2\n"
                             "print screens\n"  // 9 straight into play
                             "print state\n"    // 10
                             "wait 1.5\n" +
                             kUmri +
                             "click HomeDugme\n"
                             "frames 2\n"
                             "print screens\n"  // 11 start screen again
                             "print sounds\n"   // 12 music again
                             "wait 1\n"
                             "key press Back\n"
                             "frames 5\n"
                             "print state\n";  // not reached: quit
  GameRun r = RunGame(kArgs, script);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<json> w = r.answers();
  ASSERT_EQ(w.size(), 13u) << r.out;
  EXPECT_TRUE(w[0]["loader"].get<bool>());
  EXPECT_EQ(w[1]["activeScreens"], json::array({"0PocetniEkran"}));
  EXPECT_FALSE(w[1]["loader"].get<bool>());
  EXPECT_FALSE(w[2]["music"].is_null());
  EXPECT_TRUE(w[3]["active"].get<bool>());
  EXPECT_EQ(w[4]["screen"], -1);
  EXPECT_TRUE(w[5]["music"].is_null());
  EXPECT_EQ(w[6]["activeDialogs"], json::array({"PauzaDijalog"}));
  EXPECT_FALSE(w[7]["krajIgre"].get<bool>());
  EXPECT_EQ(w[7]["theme"], 0);
  EXPECT_EQ(w[8]["activeDialogs"], json::array({"FinishDialog"}));
  EXPECT_EQ(w[9]["activeDialogs"], json::array());
  EXPECT_FALSE(w[10]["upaliPocetni"].get<bool>());
  EXPECT_EQ(w[10]["temaBroj"], 0);
  EXPECT_EQ(w[11]["activeScreens"], json::array({"0PocetniEkran"}));
  EXPECT_FALSE(w[11]["loader"].get<bool>());
  EXPECT_FALSE(w[12]["music"].is_null());
}

TEST(Flow, TheKeyboardAloneReachesPlayPausesAndComesHome) {
  const std::string script = std::string(
                                 "pref set LokalneReklameNeuspesne int 1\n"
                                 "pref set LokalniDomacinNeOdgovara int 1\n"
                                 "frames 1\n"
                                 "wait 4.05\n"
                                 "key press Enter\n"  // shows the focus on Continue
                                 "key press Enter\n"  // continues
                                 "wait 1\n"
                                 "print screens\n"    // 0
                                 "key press Enter\n"  // Play has the focus
                                 "wait 1\n"
                                 "print screens\n"  // 1
                                 "wait 1\n"
                                 "key press Back\n"
                                 "frames 2\n"
                                 "print screens\n"  // 2 pause, Resume focused
                                 "key press Enter\n"
                                 "wait 1.5\n"
                                 "print screens\n") +  // 3
                             kUmri +
                             "wait 0.2\n"
                             "key press Down\n"  // from Restart to Home
                             "key press Enter\n"
                             "frames 2\n"
                             "print screens\n";  // 4
  GameRun r = RunGame(kArgs, script);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<json> w = r.answers();
  ASSERT_EQ(w.size(), 5u) << r.out;
  EXPECT_EQ(w[0]["screen"], 0);
  EXPECT_EQ(w[1]["screen"], -1);
  EXPECT_EQ(w[2]["dialog"], 5);
  EXPECT_EQ(w[3]["dialog"], -1);
  EXPECT_FALSE(w[3]["DijalogPrikazan"].get<bool>());
  EXPECT_EQ(w[4]["activeScreens"], json::array({"0PocetniEkran"}));
}

TEST(Flow, BackWhileTheStartScreenLeavesDoesNotQuit) {
  // The start screen is on its way to play, settings or the shop: Back then
  // leaves the game running and the chosen screen comes up as usual.
  struct Case {
    const char* dugme;
    int ekran;  // the screen switcher's index afterwards, -1 for play
  };
  for (const Case c : {Case{"PlayDugme", -1}, Case{"SettingsDugme", 1}, Case{"ShopDugme", 2}}) {
    SCOPED_TRACE(c.dugme);
    GameRun r = RunGame(kArgs, std::string("frames 1\nwait 4.05\nclick ContinueDugme\nwait 1\n"
                                           "click ") +
                                   c.dugme +
                                   "\nframes 2\n"
                                   "key press Back\n"
                                   "wait 2\n"
                                   "print screens\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<json> w = r.answers();
    ASSERT_EQ(w.size(), 1u) << "the game quit";
    EXPECT_EQ(w[0]["screen"], c.ekran);
  }
}

}  // namespace
