/*
 * Plays short scripted games without a window and checks what they print. A test passes an
 * argument list and a line script to RunGame, requires exit status 0, then reads the JSON answers
 * by position, one for each print command in the script. The argument list fixes the seed and
 * keeps settings in memory, so results depend only on arguments and script.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/game_process.h"

namespace {

using nlohmann::json;

// Extra arguments go after the fixed ones, so a test can add an option such as --board without
// repeating the rest.
std::vector<std::string> Args(int theme, int seed, std::vector<std::string> extra = {}) {
  std::vector<std::string> a = {"--headless",         "--prefs", ":memory:",           "--seed",
                                std::to_string(seed), "--theme", std::to_string(theme)};
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

// A short game with every kind of input, ending on the board and the messages.
const char* kGame =
    "frames 1\n"
    "wait 1.5\n"
    "key press Up\n"
    "frames 20\n"
    "key press Left\n"
    "wait 2\n"
    "swipe 270 700 270 850\n"
    "wait 2\n"
    "tap 100 500\n"
    "wait 5\n"
    "print board\n"
    "print messages\n";

TEST(Play, TheSameSeedReplaysTheSameGame) {
  for (int theme : {0, 1, 2, 3}) {
    SCOPED_TRACE(theme);
    GameRun a = RunGame(Args(theme, 42), kGame);
    GameRun b = RunGame(Args(theme, 42), kGame);
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    // The script has two print commands. Checking for two answers first keeps a pair of equally
    // empty outputs from passing as a faithful replay.
    ASSERT_EQ(a.answers().size(), 2u);
    EXPECT_EQ(a.out, b.out);
  }
}

TEST(Play, ClassicBoardStartsWithItsCountdown) {
  GameRun r = RunGame(Args(1, 3), "frames 1\nprint board\nwait 1.3\nprint board\nprint state\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 3u);
  const json& start = a[0];
  EXPECT_EQ(start["theme"], 1);
  EXPECT_EQ(start["W"], 20);
  EXPECT_EQ(start["H"], 20);
  EXPECT_EQ(start["head"], json::array({10, 12}));
  EXPECT_EQ(start["duzina"], 6);
  // Compared as dumped text, so the digits the game printed are pinned, not a value rounded to
  // 0.145.
  EXPECT_EQ(start["brzinaZmije"].dump(), "0.14500001");
  EXPECT_EQ(start["mozeOdbrojavanje"], false);
  EXPECT_EQ(start["poceoIgru"], false);
  EXPECT_EQ(start["stepPending"], false);
  const json& playing = a[1];
  EXPECT_EQ(playing["poceoIgru"], true);
  EXPECT_EQ(playing["stepPending"], true);
  // One step to the right of the starting cell (10, 12): the snake has moved exactly once by the
  // end of the 1.3 second wait.
  EXPECT_EQ(playing["head"], json::array({11, 12}));
  EXPECT_EQ(a[2]["temaBroj"], 1);
}

TEST(Play, EveryThemeReportsItsOwnBoard) {
  const struct {
    int theme;
    const char* field;  // a field only this theme's board reports
    bool hasSpecial;
  } cases[] = {{0, nullptr, false},
               {1, "specijalka", true},
               {2, "scoreText", false},
               {3, "bojeRepova", true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.theme);
    GameRun r = RunGame(Args(c.theme, 9), "frames 1\nwait 2\nprint board\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const json b = r.answers().at(0);
    EXPECT_EQ(b["theme"], c.theme);
    // Checked for all four themes: present on 1 and 3, absent on 0 and 2.
    EXPECT_EQ(b.contains("specijalka"), c.hasSpecial);
    if (c.field) {
      EXPECT_TRUE(b.contains(c.field));
    }
    EXPECT_EQ(b["poceoIgru"], true);
  }
}

TEST(Play, BoardSizeOverride) {
  GameRun r = RunGame(Args(1, 3, {"--board", "12x8"}), "frames 1\nprint board\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto b = r.answers().at(0);
  EXPECT_EQ(b["W"], 12);
  EXPECT_EQ(b["H"], 8);
  // Together with the 20x20 start at (10, 12), this fits W/2 and H/2 + 2: 12/2 = 6 and 8/2 + 2 =
  // 6.
  EXPECT_EQ(b["head"], json::array({6, 6}));
  // Cells are indexed by column first: 12 columns of 8 cells.
  EXPECT_EQ(b["cells"].size(), 12u);
  EXPECT_EQ(b["cells"][0].size(), 8u);
}

TEST(Play, HeadlessScreenshotWritesAPng) {
  const std::string dir = TempDir();
  const std::string png = dir + "/shot.png";
  GameRun r = RunGame(Args(1, 3), "frames 1\nwait 2\nscreenshot \"" + png + "\"\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(png, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  // A PNG signature has its three letters after one leading byte. The buffer starts zeroed, so a
  // file that failed to open cannot match.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  GameRun bad = RunGame(Args(1, 3), "screenshot \"" + dir + "/no/such/dir/x.png\"\n");
  EXPECT_EQ(bad.status, 2);
  std::filesystem::remove_all(dir);
}

TEST(Play, ClickFindsAnActiveButton) {
  GameRun r =
      RunGame(Args(1, 3), "frames 1\nwait 1.5\nclick PauzaDugme\nframes 1\nprint messages\n");
  ASSERT_EQ(r.status, 0) << r.err;
  bool asked = false;
  // Held in a local so that the array being walked outlives the loop.
  const auto answers = r.answers();
  for (auto& m : answers.at(0)["sent"]) {
    if (m["to"] == "KontrolaProtokaKrozEkrane" && m["handler"] == "UpaliPauzaDijalog") asked = true;
  }
  EXPECT_TRUE(asked);
}

}  // namespace
