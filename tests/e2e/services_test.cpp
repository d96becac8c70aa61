/*
 * These tests drive the game through its script protocol: each one writes a script of sends,
 * clicks, waits and prints, runs the game with it, and checks the JSON answers that come back. An
 * answer's index is the position of its print command in the script, so adding or removing a print
 * shifts the later indexes and the asserted count. The exit status and, before an answer is
 * indexed, the number of answers are asserted first, so a broken run stops with its error text and
 * is not read out of range. Settings that must hold from the start are written with pref set ahead
 * of the first frame. Most runs keep their prefs in memory and share nothing; the test that saves
 * a picture uses a temporary directory instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "e2e/game_process.h"

// The platform services through the automation protocol: the requests the
// bridge issued, the state of the desktop stand-ins, callbacks sent by script.

namespace {

using nlohmann::json;

// The fixed seed makes runs repeatable, and the in-memory prefs give each run an empty store, so a
// test has to set each stored value it relies on within its own script.
const std::vector<std::string> kArgs = {"--headless", "--prefs", ":memory:", "--seed", "3"};

// Printing the requests also empties the list. The first print clears what the start issued, the
// second returns what followed the sends, and the third, with nothing sent in between, must be
// empty.
TEST(Services, PrintRequestsListsEachRequestOnce) {
  GameRun r = RunGame(kArgs,
                      "frames 1\n"
                      "print requests\n"
                      "send Komunikacija LogujDogadjaj \"PokreceTemu1\"\n"
                      "send Komunikacija Vibriraj\n"
                      "send Komunikacija Reklame \"Pocetak\"\n"
                      "print requests\n"
                      "print requests\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 3u);
  // Only three of these four come from the script. OnemoguciResume is issued by the game itself
  // after the ad request, and since whole arrays are compared, its place at the end is checked as
  // well.
  EXPECT_EQ(a[1]["issued"], json::parse(R"([{"name":"LogujDogadjaj","param":"PokreceTemu1"},
      {"name":"Vibriraj","param":""},{"name":"Reklame","param":"Pocetak"},
      {"name":"OnemoguciResume","param":"aaa"}])"));
  EXPECT_EQ(a[2]["issued"], json::array());
}

// Headless, an address is recorded instead of opened. One known and one unknown action are sent,
// so the single recorded address also shows that the unknown name opens nothing and does not end
// the run.
TEST(Services, HeadlessRecordsTheAddressesItWouldOpen) {
  GameRun r = RunGame(kArgs,
                      "frames 1\n"
                      "send Komunikacija RazneFunkcije \"FollowOnTwitter\"\n"
                      "send Komunikacija RazneFunkcije \"NoSuchAction\"\n"
                      "print services\n"
                      "print services\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0]["opened"], json::array({"https://twitter.com/"}));
  // Nothing was sent between the two prints, so an empty list here shows that print services hands
  // over the recorded addresses once and then forgets them.
  EXPECT_EQ(a[1]["opened"], json::array());
}

TEST(Services, TheFirstStartSignsInUnlessTheSettingMakesItFail) {
  for (int nacin : {0, 1}) {
    SCOPED_TRACE(nacin);
    // The setting goes in before the first frame because the sign-in belongs to the start: one
    // frame later its result is already in the services and in the prefs.
    GameRun r = RunGame(kArgs, "pref set LokalnaPrijava int " + std::to_string(nacin) +
                                   "\nframes 1\nprint services\nprint prefs\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto a = r.answers();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0]["games"]["signedIn"], nacin == 0);
    EXPECT_EQ(a[1]["prefs"]["SesijaGplay"]["value"], nacin == 0 ? 50 : 1);
  }
}

TEST(Services, AdsLoadAndTheBannerComesAndGoes) {
  GameRun r = RunGame(kArgs,
                      "frames 1\nprint services\nwait 2\nprint services\nwait 30\n"
                      "print services\nwait 40\nprint services\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a[0]["ads"]["interstitial"], "loading");
  EXPECT_EQ(a[1]["ads"]["interstitial"], "loaded");
  EXPECT_EQ(a[1]["ads"]["video"], "loaded");
  EXPECT_EQ(a[1]["ads"]["houseVideo"], "loaded");
  // One sample for each print, after waits that add up to 0, 2, 32 and 72 seconds. Comparing the
  // whole sequence shows the banner coming, going and coming back, which a check of the last state
  // alone would miss.
  std::vector<bool> banner;
  for (auto& j : a) banner.push_back(j["ads"]["banner"]);
  EXPECT_EQ(banner, (std::vector<bool>{false, true, false, true}));
}

// The failure setting comes before the first frame because the ads are already loading when that
// frame has run. The wait of 3 seconds is longer than the 2 that a successful load gets in the
// test above.
TEST(Services, AFailingAdServiceLoadsNothing) {
  GameRun r =
      RunGame(kArgs, "pref set LokalneReklameNeuspesne int 1\nframes 1\nwait 3\nprint services\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0]["ads"]["interstitial"], "failed");
  EXPECT_EQ(a[0]["ads"]["video"], "failed");
  EXPECT_EQ(a[0]["ads"]["houseVideo"], "failed");
  EXPECT_EQ(a[0]["ads"]["banner"], false);
}

TEST(Services, PrintStateCarriesTheBridgesValues) {
  // Two of the values checked below are changed by these sends; the others are left alone by the
  // script, so they are the ones the bridge has after a plain start.
  GameRun r = RunGame(kArgs,
                      "frames 1\n"
                      "send Komunikacija PodesiAdTitleInterstitial \"Naslov\"\n"
                      "send Komunikacija ProverioVideoReklameShop \"x\"\n"
                      "print state\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0]["adtitleFaceInterstitial"], "Naslov");
  EXPECT_EQ(a[0]["imaVideoReklame"], true);
  EXPECT_EQ(a[0]["vremeZadnjegPrikaza"], -30);
  EXPECT_EQ(a[0]["adCalltoActionFaceInterstitial"], "Install now");
  EXPECT_EQ(a[0]["instance"], true);
}

// Each theme's board is drawn in that theme's look, reached from its row of
// the all-leaderboards page, and the look leaves with the page.
TEST(Services, EachThemesBoardWearsThatThemesLook) {
  // The pages are visited in the order all leaderboards, theme 3, all leaderboards again, theme 1,
  // achievements. The two frames after a click or send let the new page take the old one's place
  // before its objects are printed.
  GameRun r = RunGame(kArgs,
                      "frames 1\n"
                      "send GooglePlay ShowAllLeaderboards\n"
                      "frames 2\n"
                      "print objects IgreTabelaIzgled\n"
                      "click TabelaTema3Dugme\n"
                      "frames 2\n"
                      "print objects IgreTabelaIzgled\n"
                      "print objects IgreTabelaPlocica\n"
                      "click ZatvoriIgreDugme\n"
                      "frames 2\n"
                      "send GooglePlay ShowAllLeaderboards\n"
                      "frames 2\n"
                      "click TabelaTema1Dugme\n"
                      "frames 2\n"
                      "print objects IgreTabelaIzgled\n"
                      "click ZatvoriIgreDugme\n"
                      "frames 2\n"
                      "send GooglePlay PrikaziAchivmente\n"
                      "frames 2\n"
                      "print objects IgreTabelaIzgled\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[0]["objects"], json::array()) << "not on the all-leaderboards page";
  // The query leaves out the theme number and the answer carries it, so it matches by part of the
  // name. An array of exactly one element therefore also proves that no other theme's look is
  // present.
  EXPECT_EQ(a[1]["objects"], json::array({"IgreTabelaIzgled3"}));
  EXPECT_EQ(a[2]["objects"], json::array({"IgreTabelaPlocica3"}));
  EXPECT_EQ(a[3]["objects"], json::array({"IgreTabelaIzgled1"}));
  EXPECT_EQ(a[4]["objects"], json::array()) << "not on the achievements";
}

TEST(Services, TheGamesServicesScreensShowWhatIsStored) {
  // The screen is closed once with its button and once with the Back key, and after each the query
  // for EkranIgara must find nothing. In between, texts are read from the achievements and from
  // one theme's leaderboard.
  GameRun r = RunGame(kArgs,
                      "frames 1\n"
                      "send GooglePlay DostigaoVelicinu10\n"
                      "send GooglePlay PrikaziAchivmente\n"
                      "frames 2\n"
                      "print texts IgreRed\n"
                      "print texts IgreDesno\n"
                      "click ZatvoriIgreDugme\n"
                      "frames 2\n"
                      "print objects EkranIgara\n"
                      "send GooglePlay ShowAllLeaderboards\n"
                      "frames 2\n"
                      "click TabelaTema3Dugme\n"
                      "frames 2\n"
                      "print texts EkranIgara\n"
                      "key press Back\n"
                      "frames 2\n"
                      "print objects EkranIgara\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 5u);
  // The rows are indexed up to 4 here and the list must hold at least 7, so a short list stops the
  // test before anything is read past its end.
  ASSERT_GE(a[0]["texts"].size(), 7u);
  EXPECT_EQ(a[0]["texts"][0]["text"], "Ten foods - Eat 10 foods in one game");
  EXPECT_EQ(a[0]["texts"][4]["text"], "Three foods - Play the Turbo theme")
      << "the theme named as the menus name it";
  // The right-hand texts follow the order of the rows: the first belongs to the achievement the
  // script has just unlocked and the second to one still locked. Ten characters is the length of a
  // date such as 2026-01-01.
  EXPECT_EQ(a[1]["texts"][0]["text"].get<std::string>().size(), 10u);  // the date
  EXPECT_EQ(a[1]["texts"][1]["text"], "locked");
  EXPECT_EQ(a[2]["objects"], json::array());
  // The query returns the texts of the whole screen, so the title is looked for by its content and
  // the test does not depend on where it stands among them.
  bool titled = false;
  for (auto& t : a[3]["texts"]) titled = titled || t["text"] == "BEST SCORES: Turbo";
  EXPECT_TRUE(titled) << a[3].dump();
  EXPECT_EQ(a[4]["objects"], json::array());
}

// Each achievement has a badge in its locked or unlocked look, and under its
// name the date it was unlocked, how far a counted one has come, or that it
// is locked; on the all-leaderboards page each theme's row has its tile.
TEST(Services, AchievementsShowTheirBadgesAndHowFarTheCountedOnesHaveCome) {
  // The two counters are stored before the first frame, so the counted achievements have known
  // progress: 2 for brojRewind, and 450 for UkupnaZarada, which is deliberately above the goal of
  // 300 shown on its row.
  GameRun r = RunGame(kArgs,
                      "pref set brojRewind int 2\n"
                      "pref set UkupnaZarada int 450\n"
                      "frames 1\n"
                      "send GooglePlay DostigaoVelicinu10\n"
                      "send GooglePlay PrikaziAchivmente\n"
                      "frames 2\n"
                      "print texts IgreDesno\n"
                      "print objects IgreZnacka\n"
                      "print objects IgreTema\n"
                      "click ZatvoriIgreDugme\n"
                      "send GooglePlay ShowAllLeaderboards\n"
                      "frames 2\n"
                      "print objects IgreZnacka\n"
                      "print objects IgreTema\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  // Only the first answer is needed for the row texts, so the full count is left until after them;
  // it is asserted before the other four answers are indexed.
  ASSERT_GE(a.size(), 1u);
  const auto& t = a[0]["texts"];
  ASSERT_GE(t.size(), 7u) << a[0].dump();
  EXPECT_EQ(t[0]["text"].get<std::string>().size(), 10u) << "the date";
  EXPECT_EQ(t[1]["text"], "locked");
  EXPECT_EQ(t[3]["text"], "2 / 5") << "videos watched";
  // Nothing in the script stores progress for this row, so it shows that a counter with no stored
  // value reads as 0 and not as locked.
  EXPECT_EQ(t[5]["text"], "0 / 50") << "games with the tail bitten";
  // The stored 450 is cut to the goal for display: 450 against 300 gives 300 / 300.
  EXPECT_EQ(t[6]["text"], "300 / 300") << "never past its goal";
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[1]["objects"].size(), 7u) << "a badge a row";
  EXPECT_EQ(a[2]["objects"], json::array()) << "no theme tiles on the achievements";
  EXPECT_EQ(a[3]["objects"], json::array()) << "no badges on the leaderboards";
  EXPECT_EQ(a[4]["objects"].size(), 4u) << "each theme's row starts with its tile";
}

// A leaderboard counts its scores in the language's plural: one score, two
// scores.
TEST(Services, ALeaderboardCountsItsScoresInTheRightPlural) {
  // The score is sent twice in one run, with the board opened after each. The count going from 1
  // to 2 shows that the second send adds an entry and does not replace the first, and it brings
  // out both plural forms.
  GameRun r = RunGame(kArgs,
                      "wait 1\n"
                      "send GooglePlay PosaljiSkor\n"
                      "send GooglePlay PrikaziLeaderboardZaTemu\n"
                      "frames 2\n"
                      "print texts EkranIgaraPodnaslov\n"
                      "click ZatvoriIgreDugme\n"
                      "send GooglePlay PosaljiSkor\n"
                      "send GooglePlay PrikaziLeaderboardZaTemu\n"
                      "frames 2\n"
                      "print texts EkranIgaraPodnaslov\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 2u);
  // The subtitle query must match exactly one text, otherwise index 0 could be some other line.
  ASSERT_EQ(a[0]["texts"].size(), 1u) << a[0].dump();
  EXPECT_EQ(a[0]["texts"][0]["text"], "1 score kept");
  EXPECT_EQ(a[1]["texts"][0]["text"], "2 scores kept");
}

TEST(Services, TheHeadlessWallClockStartsAtNoonOnNewYearsDayAndMovesWithFramesAndAdvances) {
  // Dates are shown in local time: the test fixes the zone.
  setenv("TZ", "UTC0", 1);
  // The clock starts at noon, and 43199 seconds is 12 hours less one, which gives 23:59:59. A
  // frame is a sixtieth of a second and the opening frame counts too: 1 + 58 = 59 frames stay just
  // short of midnight, while 1 + 59 = 60 frames complete the second and change the date.
  const struct {
    const char* zatim;  // between the first frame and the achievement
    const char* datum;
  } slucajevi[] = {
      {"", "2026-01-01"},
      // 23:59:59 and one frame before the next, then midnight exactly.
      {"clock advance 43199\nframes 58\n", "2026-01-01"},
      {"clock advance 43199\nframes 59\n", "2026-01-02"},
      {"clock advance 86400\n", "2026-01-02"},
  };
  for (const auto& c : slucajevi) {
    SCOPED_TRACE(c.zatim);
    // The achievement is unlocked only after the clock has been moved, because the date shown is
    // that of the unlocking. Its row is the first, so its date is text 0.
    GameRun r = RunGame(kArgs, std::string("frames 1\n") + c.zatim +
                                   "send GooglePlay DostigaoVelicinu10\n"
                                   "send GooglePlay PrikaziAchivmente\n"
                                   "frames 2\n"
                                   "print texts IgreDesno\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto a = r.answers();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0]["texts"][0]["text"], c.datum);
  }
}

// A return counts when the time away is more than 300 and at most 600 seconds. The cases stand on
// both sides of each limit, and reach it by clock advance alone, by frames alone or by both.
TEST(Services, TimeAwayIsExactWhateverFrameThePauseComesAt) {
  // Frames run while away count as time away, as the clock advance does.
  const struct {
    // Frames run while away are worth a sixtieth of a second each: 18001 / 60 = 300.016667, just
    // over the lower limit, and 3601 / 60 + 540 = 600.016667, just over the upper one. The log
    // field holds that total with six decimals.
    int kadrovi;
    const char* napred;
    bool broji;
    const char* log;
  } slucajevi[] = {
      {0, "300", false, "300.000000"},   {0, "301", true, "301.000000"},
      {0, "600", true, "600.000000"},    {0, "601", false, "601.000000"},
      {18000, "0", false, "300.000000"}, {18001, "0", true, "300.016667"},
      {3600, "540", true, "600.000000"}, {3601, "540", false, "600.016667"},
  };
  // None of these frame counts is a whole number of seconds, so the first pause falls at a
  // fractional time. The expected totals are the same for all three, which would fail if rounding
  // of the starting time leaked into the difference.
  for (int pocetak : {100, 123, 1237}) {
    for (const auto& c : slucajevi) {
      SCOPED_TRACE(std::to_string(pocetak) + " + " + std::to_string(c.kadrovi) + " frames + " +
                   c.napred + " s");
      // The first pause and resume use up the return that does not count. Only then is the session
      // counter set to 7, so that the second return alone decides between 7 and 8.
      GameRun r = RunGame(kArgs, "frames " + std::to_string(pocetak) +
                                     "\napp pause\napp resume\n"  // the first return counts never
                                     "pref set SesijaGplay int 7\nprint log\napp pause\nframes " +
                                     std::to_string(c.kadrovi) + "\nclock advance " + c.napred +
                                     "\napp resume\nprint prefs\nprint log\n");
      ASSERT_EQ(r.status, 0) << r.err;
      auto a = r.answers();
      ASSERT_EQ(a.size(), 3u);
      EXPECT_EQ(a[1]["prefs"]["SesijaGplay"]["value"], c.broji ? 8 : 7);
      // The log may hold other lines as well, so the exact text is searched for. Matching all six
      // decimals is what makes the check exact: one frame too many would already change the result
      // by 0.016667.
      bool logovano = false;
      for (auto& l : a[2]["lines"]) logovano = logovano || l["text"] == c.log;
      EXPECT_TRUE(logovano) << a[2].dump();
    }
  }
}

// Straight into play on a small board, then a death two steps after the turns.
const std::vector<std::string> kIgra = {"--headless", "--prefs", ":memory:", "--seed", "4",
                                        "--board",    "10x5",    "--theme",  "0"};
// This contains the opening frame, so a pref set that must hold from the start goes in front of
// it. The turns depend on the seed and board given in kIgra and are a tenth of a second apart; the
// last wait leaves time for the steps up to the collision.
const char* kSmrt =
    "frames 1\nwait 1.5\nkey press Up\nwait 0.1\nkey press Left\nwait 0.1\nkey press Down\n"
    "wait 1.2\n";

TEST(Services, ADeathWithAVideoReadyOffersTheReviveAndAWatchedVideoPlaysOn) {
  // The interstitial lies over the revive offer and has to be closed before the video is asked
  // for. The state is read two frames into the video, and the wait of 5.2 seconds then outlasts
  // it.
  GameRun r = RunGame(kIgra, std::string(kSmrt) +
                                 "wait 1\n"
                                 "print screens\n"   // 0 the revive screen, no finish dialog
                                 "print services\n"  // 1 the interstitial over it
                                 "click ZatvoriReklamuDugme\n"
                                 "frames 1\n"
                                 "send Komunikacija PustiVideoReklame\n"
                                 "frames 2\n"
                                 "print state\n"  // 2 silent while it plays
                                 "wait 5.2\n"
                                 "print screens\n"  // 3 back to play
                                 "print state\n"    // 4 sound back
                                 "wait 3\n"
                                 "print board\n"    // 5 the snake plays on
                                 "print prefs\n");  // 6
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 7u);
  EXPECT_EQ(a[0]["activeScreens"], json::array({"ReviveEkran"}));
  EXPECT_EQ(a[0]["activeDialogs"], json::array());
  EXPECT_EQ(a[1]["ads"]["showing"], "interstitial");
  EXPECT_EQ(a[2]["volume"], 0.0);
  // This flag is set while a full-screen ad is up, and the volume goes with it: 0 during the
  // video, back to 1 once it has ended.
  EXPECT_EQ(a[2]["Chartboost"], true);
  EXPECT_EQ(a[3]["activeScreens"], json::array());
  EXPECT_EQ(a[3]["activeDialogs"], json::array());
  EXPECT_EQ(a[4]["volume"], 1.0);
  EXPECT_EQ(a[4]["Chartboost"], false);
  // Three more seconds have passed since the return to play, so this also shows that the revived
  // snake did not run straight back into its own body.
  EXPECT_EQ(a[5]["krajIgre"], false);
  // The store began empty, so 1 means that one watched video was counted once. The same counter
  // feeds the videos row of the achievements.
  EXPECT_EQ(a[6]["prefs"]["brojRewind"]["value"], 1);
}

// With the ads failing there is no video to offer, so the revive screen is skipped. The screens
// are printed one frame after the death script and again a second later, so a finish dialog that
// opened late would be caught too.
TEST(Services, ADeathWithNoVideoLeadsToTheEndScreenAndNoFinishDialog) {
  GameRun r =
      RunGame(kIgra, std::string("pref set LokalneReklameNeuspesne int 1\n") + kSmrt +
                         "frames 1\nprint screens\nwait 1\nprint screens\nprint requests\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0]["activeScreens"], json::array({"KrajEkran"}));
  EXPECT_EQ(a[1]["activeScreens"], json::array({"KrajEkran"}));
  EXPECT_EQ(a[1]["activeDialogs"], json::array());
}

TEST(Services, TheBannerNeverCoversTheBoardInPlay) {
  // The ad over the revive offer is closed first, and the end screen is then opened by a direct
  // send, so the last print finds the strip with no full-screen ad and no offer in the way.
  GameRun r = RunGame(kIgra, "frames 1\nwait 1.5\nprint services\nprint object ReklamaBaner\n" +
                                 std::string(kSmrt) +
                                 "wait 1\nclick ZatvoriReklamuDugme\n"
                                 "send KontrolaProtokaKrozEkrane UpaliKrajEkran\n"
                                 "frames 2\nprint object ReklamaBaner\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 3u);
  // In play the service's banner is up but the strip is not drawn; over the
  // end screen after the game it is.
  EXPECT_EQ(a[0]["ads"]["banner"], true);
  // ReklamaBaner is the strip as drawn, separate from the service's own banner state above, and
  // both have to be read to tell a hidden strip from a banner that was never up.
  EXPECT_EQ(a[1]["active"], false);
  EXPECT_EQ(a[2]["active"], true);
}

TEST(Services, AnAnswerAfterTheFinishDialogOpenedSwitchesItOff) {
  // The setting keeps the host from answering, so the finish dialog opens after the death. The
  // script then plays the host: the first answer swaps the dialog for the revive offer, and the
  // report of a fully watched video puts the snake back into play.
  GameRun r = RunGame(kIgra, std::string("pref set LokalniDomacinNeOdgovara int 1\n") + kSmrt +
                                 "wait 1\nprint screens\n"
                                 "send Komunikacija ProverioReklame \"ima\"\n"
                                 "print screens\n"
                                 "send Komunikacija OdgledaoCeoVideo \"\"\n"
                                 "wait 2\nprint screens\nprint board\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a[0]["activeDialogs"], json::array({"FinishDialog"}));
  EXPECT_EQ(a[1]["activeDialogs"], json::array());
  EXPECT_EQ(a[1]["activeScreens"], json::array({"ReviveEkran"}));
  EXPECT_EQ(a[2]["activeScreens"], json::array());
  EXPECT_EQ(a[2]["activeDialogs"], json::array());
  EXPECT_EQ(a[3]["krajIgre"], false);
}

TEST(Services, ADeathBringsOneFullScreenAdAtMost) {
  // Printing the requests before the offer is refused empties the list. The KrajIgre request found
  // in answer 3 must therefore have been issued after NoDugme was clicked, and not left over from
  // the death.
  GameRun r = RunGame(kIgra, std::string(kSmrt) +
                                 "wait 1\nprint services\nclick ZatvoriReklamuDugme\nwait 1\n"
                                 "print requests\nclick NoDugme\nwait 2\n"
                                 "print screens\nprint requests\nprint services\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[0]["ads"]["showing"], "interstitial");
  EXPECT_EQ(a[2]["activeScreens"], json::array({"KrajEkran"}));
  // The end screen asks for its ad; after the one over the revive offer none shows.
  EXPECT_NE(a[3]["issued"].dump().find("KrajIgre"), std::string::npos) << a[3].dump();
  EXPECT_EQ(a[4]["ads"]["showing"], "none");
}

// The first print of the services takes away what was recorded before the shares, so each later
// answer holds the result of one button only.
TEST(Services, TheEndScreensSharesEachGiveTheDesktopPlayerAResult) {
  setenv("TZ", "UTC0", 1);
  // Here the prefs have to be a real file: the game keeps the screenshots in a folder beside it,
  // and with prefs in memory there is no such folder, as the next test shows.
  const std::string dir = TempDir();
  const std::string folder = dir + "/Zirka Game";
  GameRun r = RunGame({"--headless", "--prefs", dir + "/prefs.sqlite", "--seed", "4", "--board",
                       "10x5", "--theme", "0"},
                      std::string(kSmrt) +
                          "wait 1\nclick ZatvoriReklamuDugme\nwait 1\nclick NoDugme\nwait 2\n"
                          "print services\n"
                          "click ShareSlikeDefaultDugme\nframes 2\nprint services\n"
                          "click ShareSlikeFBDugme\nframes 2\nprint services\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 3u);
  // The default share saves the picture, shows its folder and says where it is.
  EXPECT_EQ(a[1]["opened"], json::array({"file://" + folder})) << a[1].dump();
  ASSERT_EQ(a[1]["notices"].size(), 1u) << a[1].dump();
  EXPECT_EQ(a[1]["notices"][0]["text"], "Screenshot saved in " + folder);
  // Both shares have been clicked by the time the folder is read, so exactly one file also means
  // that the Facebook share saves no picture of its own.
  std::vector<std::string> slike;
  for (const auto& f : std::filesystem::directory_iterator(folder)) {
    slike.push_back(f.path().filename().string());
    EXPECT_GT(f.file_size(), 1000u);
  }
  ASSERT_EQ(slike.size(), 1u);
  // A result of 0 from rfind with start 0 means that the name begins with this text. The date and
  // the hour 12 come from the headless clock, which starts at noon, and from the fixed zone; the
  // rest of the name up to the extension is left open.
  EXPECT_EQ(slike[0].rfind("MazeWinder-20260101-12", 0), 0u) << slike[0];
  EXPECT_EQ(slike[0].substr(slike[0].size() - 4), ".png");
  // Facebook's share page.
  EXPECT_EQ(a[2]["opened"],
            json::array({"https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fmazewinder."
                         "example%2F"}));
  std::filesystem::remove_all(dir);
}

TEST(Services, ADefaultShareWithNowhereToKeepThePictureSaysSo) {
  // The prefs of kIgra are in memory, which leaves the game without a place for the picture. The
  // share must then open nothing and give a notice, so that the click is not met with silence.
  GameRun r = RunGame(kIgra,
                      "frames 1\nsend Komunikacija ShareSlikeDefault \"\"\nframes 2\n"
                      "print services\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0]["opened"], json::array());
  ASSERT_EQ(a[0]["notices"].size(), 1u) << a[0].dump();
  EXPECT_EQ(a[0]["notices"][0]["text"], "There is no folder to keep the screenshot in");
}

// With the store switch the desktop delivers a native ad: it shows at the first
// full-screen ad attempt (the start screen's), in one of its two layouts with
// the content the host handed over, silences the game, and closes.
TEST(Services, TheNativeAdShowsInEitherLayoutAndCloses) {
  // The setting must come first because the ad appears by itself once ContinueDugme leads to the
  // start screen; no command in the script asks for it.
  const char* kPocetak =
      "pref set LokalniNativniOglas int 1\nframes 1\nwait 4.05\nclick ContinueDugme\nframes 2\n";
  // The layout depends on the seed. Each run adds the one it saw, and after twelve seeds the set
  // must hold both, so a layout that is never chosen fails the test at the end.
  std::set<std::string> rasporedi;
  for (int seme = 1; seme <= 12; ++seme) {
    SCOPED_TRACE(seme);
    GameRun r = RunGame({"--headless", "--prefs", ":memory:", "--seed", std::to_string(seme)},
                        std::string(kPocetak) +
                            "print objects NativeRaspored\nprint texts\nprint state\n"
                            "click adchoicesDugme\nframes 2\nprint objects NativeRaspored\n"
                            "print services\n"
                            "click xDugmeNativeInterstitial\nframes 2\n"
                            "print objects Native\nprint state\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto a = r.answers();
    ASSERT_EQ(a.size(), 7u);
    ASSERT_EQ(a[0]["objects"].size(), 1u) << a[0].dump();
    const std::string raspored = a[0]["objects"][0];
    rasporedi.insert(raspored);
    // The text objects of the second layout have a 2 at the end of their names and those of the
    // first have no suffix, so one set of checks serves both.
    const std::string sufiks = raspored == "NativeRaspored2" ? "2" : "";
    std::map<std::string, std::string> tekstovi;
    for (const json& t : a[1]["texts"]) tekstovi[t["name"]] = t["text"];
    EXPECT_EQ(tekstovi["titleTXT" + sufiks], "Maze Winder");
    EXPECT_EQ(tekstovi["descriptionTXT" + sufiks], "The snake game in four themes");
    EXPECT_EQ(tekstovi["callToActionTXT" + sufiks], "Play now");
    EXPECT_EQ(a[2]["Chartboost"], true);
    EXPECT_EQ(a[2]["volume"], 0.0);
    // The ad is still on screen here, yet it is already marked as no longer loaded: showing it
    // uses it up at once, not when it is closed.
    EXPECT_EQ(a[2]["unifiedNativeAdFullyLoaded"], false) << "it shows once";
    // AdChoices opens its page and leaves the ad up; the close button closes it.
    EXPECT_EQ(a[3]["objects"], json::array({raspored}));
    EXPECT_EQ(a[4]["opened"], json::array({"https://mazewinder.example/adchoices"}));
    // This query is wider than the one for the layouts, so nothing whose name matches Native may
    // remain, not just the layout itself.
    EXPECT_EQ(a[5]["objects"], json::array());
    EXPECT_EQ(a[6]["Chartboost"], false);
    EXPECT_EQ(a[6]["volume"], 1.0);
  }
  EXPECT_EQ(rasporedi, (std::set<std::string>{"NativeRaspored1", "NativeRaspored2"}));

  // Following the ad closes it too, and Back on the screen below closes it.
  for (const char* zatvori : {"click NativeInterstitialDugme", "key press Back"}) {
    SCOPED_TRACE(zatvori);
    GameRun r = RunGame({"--headless", "--prefs", ":memory:", "--seed", "1"},
                        std::string(kPocetak) + "print objects NativeRaspored\n" + zatvori +
                            "\nframes 2\nprint objects Native\nprint state\nprint screens\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto a = r.answers();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0]["objects"].size(), 1u);
    EXPECT_EQ(a[1]["objects"], json::array());
    EXPECT_EQ(a[2]["Chartboost"], false);
    EXPECT_EQ(a[3]["screen"], 0) << "the start screen stays";
  }
}

// The keys reach the full-screen ad's close button, never the screen under
// the ad: Enter (after any arrow) and Back close the ad and leave the revive
// offer as it was.
TEST(Services, TheKeysCloseTheFullScreenAdAndNeverReachTheScreenUnderIt) {
  // The middle case moves the selection before pressing Enter, which shows that an arrow cannot
  // carry the focus from the ad to a button of the revive offer beneath it.
  for (const char* tasteri :
       {"key press Enter", "key press Down\nframes 1\nkey press Enter", "key press Back"}) {
    SCOPED_TRACE(tasteri);
    GameRun r = RunGame(kIgra, std::string(kSmrt) + "wait 1\nprint services\nprint sounds\n" +
                                   tasteri + "\nframes 3\nprint screens\nprint services\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto a = r.answers();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0]["ads"]["showing"], "interstitial");
    EXPECT_EQ(a[2]["activeScreens"], json::array({"ReviveEkran"}));
    EXPECT_EQ(a[3]["ads"]["showing"], "none");
    // The ad that was loaded has been used up by showing it, so its state is now shown, and three
    // frames after closing it is not on offer again.
    EXPECT_EQ(a[3]["ads"]["interstitial"], "shown");
  }
}

// Whatever revives the snake or opens the screens after a death, sent by a
// script while the finish dialog is up, leaves no finish dialog behind.
TEST(Services, EveryReviveAndEveryScreenAfterADeathClosesTheFinishDialog) {
  const struct {
    const char* posle;
    const char* ekran;  // the one active screen afterwards, or "" for play
  } slucajevi[] = {{"send KontrolaProtokaKrozEkrane Ozivi", ""},
                   {"send KontrolaMatriceTetris VratiZmiju", ""},
                   {"send KontrolaProtokaKrozEkrane UpaliReviveEkran", "ReviveEkran"},
                   {"send KontrolaProtokaKrozEkrane UpaliKrajEkran", "KrajEkran"}};
  for (auto s : slucajevi) {
    SCOPED_TRACE(s.posle);
    // With the host not answering, the finish dialog is certain to be up when the command is sent;
    // the first answer confirms that before the effect is judged.
    GameRun r = RunGame(kIgra, std::string("pref set LokalniDomacinNeOdgovara int 1\n") + kSmrt +
                                   "wait 1\nprint screens\n" + s.posle +
                                   "\nframes 1\nprint screens\nwait 3\nprint screens\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto a = r.answers();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0]["activeDialogs"], json::array({"FinishDialog"}));
    // Reading the first character tells whether a screen is named. The cases that return to play
    // expect an empty list, the others a list with that one screen and no second one beside it.
    const json ekrani = *s.ekran ? json::array({s.ekran}) : json::array();
    // Answer 1 is taken one frame after the command and answer 2 three seconds later, so the
    // dialog must close at once and must not come back.
    for (size_t i : {1u, 2u}) {
      EXPECT_EQ(a[i]["activeDialogs"], json::array()) << i;
      EXPECT_EQ(a[i]["activeScreens"], ekrani) << i;
    }
  }
}

}  // namespace

// On a tall screen the full-screen ads reach past the reference height: a tap
// on the start screen's bottom row, below the ad's card, is the ad's (the
// native ad is followed, and so closed) and opens nothing under it.
TEST(Services, ATapBelowAFullScreenAdOnATallScreenReachesNothingUnderIt) {
  // The last field says whether the ad is still up after the tap. The house video has to be asked
  // for and ignores the tap; the native ad comes with the start screen, and the tap follows and
  // closes it.
  const struct {
    const char* ad;
    const char* pref;
    const char* show;
    bool ostaje;
  } slucajevi[] = {
      {"house video", "", "send Komunikacija PustiVideoReklame\nwait 1\n", true},
      {"native ad", "pref set LokalniNativniOglas int 1\n", "", false},
  };
  for (const auto& c : slucajevi) {
    SCOPED_TRACE(c.ad);
    // The tap is at y 1070 on a screen 1110 high, 40 above the bottom edge. If the ad covered only
    // the reference height, the tap would land on the start screen's own buttons.
    GameRun r =
        RunGame({"--headless", "--prefs", ":memory:", "--seed", "5", "--screen", "540x1110"},
                std::string(c.pref) + "frames 1\nwait 4.05\nclick ContinueDugme\nwait 1\n" +
                    c.show + "print state\ntap 65 1070\nwait 1\nprint screens\nprint state\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto a = r.answers();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0]["Chartboost"], true) << "the ad is up";
    EXPECT_EQ(a[1]["activeScreens"], json::array({"0PocetniEkran"}));
    EXPECT_EQ(a[2]["Chartboost"], c.ostaje);
  }
}

// The full-screen ad's board runs the advertised theme's snake: one cell a
// step, the body following the head, longer once the head reaches the food.
TEST(Services, TheAdsBoardRunsItsSnakeAndItGrowsWhenItEats) {
  std::string script =
      "frames 1\nwait 4.05\nclick ContinueDugme\nwait 1\n"
      "send Komunikacija PustiVideoReklame\nframes 3\n";
  // Each round adds three answers, so round i has the list of parts at 3i, the head at 3i + 1 and
  // the neck at 3i + 2, with the next head and neck at 3i + 4 and 3i + 5. The ten frames at the
  // end of a round are one step of the snake.
  constexpr int kPrints = 14;
  for (int i = 0; i < kPrints; ++i) {
    script +=
        "print objects ReklamaTablaDeo\nprint object ReklamaTablaDeo0\n"
        "print object ReklamaTablaDeo1\nframes 10\n";
  }
  GameRun r = RunGame({"--headless", "--prefs", ":memory:", "--seed", "5"}, script);
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 3u * kPrints);
  auto at = [](const json& o) {
    return std::pair<float, float>{o["localPosition"][0].get<float>(),
                                   o["localPosition"][1].get<float>()};
  };
  size_t najmanje = 100, najvise = 0;
  // Each round is compared with the one after it, so 14 rounds give 13 comparisons and the loop
  // stops one short to keep the indexes inside the answers.
  for (int i = 0; i + 1 < kPrints; ++i) {
    SCOPED_TRACE(i);
    const auto glava = at(a[3 * i + 1]), vrat = at(a[3 * i + 2]);
    const auto sledeca = at(a[3 * i + 4]), sledeciVrat = at(a[3 * i + 5]);
    // The neck takes the head's cell; the head moves one cell on.
    EXPECT_FLOAT_EQ(sledeciVrat.first, glava.first);
    EXPECT_FLOAT_EQ(sledeciVrat.second, glava.second);
    // The size of a cell is not written down but measured as the distance from neck to head, and
    // the next move of the head must have the same length. The lower bound below rules out a head
    // and neck on the same spot, where the comparison would say nothing.
    const float korak = std::hypot(glava.first - vrat.first, glava.second - vrat.second);
    EXPECT_GT(korak, 0.1f);
    EXPECT_NEAR(std::hypot(sledeca.first - glava.first, sledeca.second - glava.second), korak,
                1e-4f);
    const size_t delova = a[3 * i]["objects"].size();
    // The largest count so far is the reference, so a snake that lost a part would fail here even
    // if it grew again later.
    EXPECT_GE(delova, najvise) << "the snake only grows within a run";
    najmanje = std::min(najmanje, delova);
    najvise = std::max(najvise, delova);
  }
  // The smallest and largest counts together fix the run: with this seed the snake starts with 4
  // parts and eats exactly once in the rounds compared. Changing the seed or the number of rounds
  // can change both numbers.
  EXPECT_EQ(najmanje, 4u);
  EXPECT_EQ(najvise, 5u);
}
