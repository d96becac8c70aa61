// After a death the revive offer or the end screen, and the settings screen,
// through the automation protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/game_process.h"

namespace {

using nlohmann::json;

const std::vector<std::string> kArgs = {"--headless", "--prefs", ":memory:", "--seed", "4",
                                        "--board",    "10x5",    "--theme",  "1"};

// Turns the snake round into its own body: a death two steps later.
const char* kUmri = "key press Up\nwait 0.1\nkey press Left\nwait 0.1\nkey press Down\nwait 1.2\n";

}  // namespace

TEST(PoslednjiEkrani, AReviveAfterAVideoAndTheEndScreenAfterTheSecondDeath) {
  const std::string script = std::string("frames 1\nwait 1.5\n") + kUmri +
                             "wait 1\n"
                             "key press Back\n"  // closes the end-of-game ad
                             "frames 2\n"
                             "print screens\n"  // 0 the revive offer
                             "click YesDugme\n"
                             "wait 20\n"
                             "print screens\n"  // 1 play again after the video
                             // No video the second time: the end screen.
                             "pref set LokalneReklameNeuspesne int 1\n"
                             "wait 1.5\n" +
                             kUmri +
                             "wait 1\n"
                             "key press Back\n"
                             "frames 2\n"
                             "print screens\n"     // 2
                             "print state\n"       // 3
                             "print texts Kraj\n"  // 4
                             "click RestartDugme\n"
                             "frames 2\n"
                             "print screens\n"  // 5 straight into play
                             "print state\n";   // 6
  GameRun r = RunGame(kArgs, script);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<json> w = r.answers();
  ASSERT_EQ(w.size(), 7u) << r.out;
  EXPECT_EQ(w[0]["activeScreens"], json::array({"ReviveEkran"}));
  EXPECT_TRUE(w[0]["DijalogPrikazan"].get<bool>());
  EXPECT_EQ(w[1]["screen"], -1);
  EXPECT_FALSE(w[1]["DijalogPrikazan"].get<bool>());
  // With no video the second time, the end screen.
  EXPECT_EQ(w[2]["activeScreens"], json::array({"KrajEkran"}));
  std::string skor, duzina, poruka;
  for (const json& t : w[4]["texts"]) {
    if (t["name"] == "KrajScoreTekst") skor = t["text"];
    if (t["name"] == "KrajDuzinaBrojTekst") duzina = t["text"];
    if (t["name"] == "KrajPorukaTekst") poruka = t["text"];
  }
  EXPECT_EQ(skor, std::to_string(w[3]["trenutanSkor"].get<int>()));
  EXPECT_EQ(duzina, std::to_string(w[3]["trenutnaDuzina"].get<int>()));
  // One of the English table's five end-of-game messages.
  const std::vector<std::string> poruke = {"Great game!", "So close! One more try?",
                                           "Your snake wants more!", "You can beat that score!",
                                           "Practice makes perfect!"};
  EXPECT_NE(std::find(poruke.begin(), poruke.end(), poruka), poruke.end()) << poruka;
  EXPECT_EQ(w[5]["screen"], -1);
  EXPECT_FALSE(w[6]["upaliPocetni"].get<bool>());
  EXPECT_EQ(w[6]["temaBroj"], 1);
}

TEST(PoslednjiEkrani, TheSettingsSwitchByDragAndTapAndTheSchemeCycles) {
  // The knob's window point comes from the first answer: run in two passes.
  GameRun prvi = RunGame({"--headless", "--prefs", ":memory:"},
                         "frames 1\nwait 4.05\nclick ContinueDugme\nwait 0.9\nclick "
                         "SettingsDugme\nwait 1.4\nprint object SliderSound\n");
  ASSERT_EQ(prvi.status, 0) << prvi.err;
  const json knob = prvi.answers().at(0);
  const int x = knob["screen"][0].get<int>(), y = knob["screen"][1].get<int>();
  const std::string drag =
      "frames 1\nwait 4.05\nclick ContinueDugme\nwait 0.9\nclick "
      "SettingsDugme\nwait 1.4\n"
      "pointer down " +
      std::to_string(x) + " " + std::to_string(y) +
      "\nframes 2\n"
      "pointer move " +
      std::to_string(x - 40) + " " + std::to_string(y) +
      "\nframes 2\n"
      "pointer move " +
      std::to_string(x - 120) + " " + std::to_string(y) +
      "\nframes 20\n"
      "pointer up " +
      std::to_string(x - 120) + " " + std::to_string(y) +
      "\nframes 2\n"
      "print state\n"  // 0 sound off by the drag
      "click VibracijaDugme\n"
      "frames 1\n"
      "click ControlsDugme\n"
      "frames 2\n"
      "print prefs\n"   // 1
      "print state\n";  // 2
  GameRun r = RunGame({"--headless", "--prefs", ":memory:"}, drag);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<json> w = r.answers();
  ASSERT_EQ(w.size(), 3u) << r.out;
  EXPECT_FALSE(w[0]["sound"].get<bool>());
  EXPECT_EQ(w[0]["volume"], 0.0);
  EXPECT_EQ(w[1]["prefs"]["MuzikaOn"]["value"], 2);
  EXPECT_EQ(w[1]["prefs"]["VibracijaOn"]["value"], 2);
  EXPECT_EQ(w[1]["prefs"]["tipKontrola"]["value"], 1);
  EXPECT_FALSE(w[2]["vibration"].get<bool>());
}
