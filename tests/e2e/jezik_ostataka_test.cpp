/*
 * Checks texts and row positions on the games service's screens, the shop and the daily dialog
 * under different languages. Each test runs one script that stores a language under jezik, sends
 * PromeniJezik so that the running game takes it over, opens a screen and prints it. Storing the
 * value comes first, because the message carries no language itself. Answers arrive in the order
 * of the print commands, and their number is asserted before they are indexed.
 */
#include <gtest/gtest.h>

#include "e2e/game_process.h"

// Texts that screens compose at run time, in the stored language: the games
// service's screens, refilled when the language changes while they are open,
// the shop's hint and the daily dialog.

namespace {

using nlohmann::json;

// Returns the first text with this name. If there is none, the result names the missing object, so
// the comparison in the test fails with a message that says which one.
std::string Tekst(const json& odgovor, const std::string& ime) {
  for (auto& t : odgovor["texts"]) {
    if (t["name"] == ime) return t["text"];
  }
  return "(no " + ime + ")";
}

TEST(JezikOstataka, TheGamesServicesScreensSpeakTheStoredLanguageAndFollowAChange) {
  // The first two prints read the same open screen: nothing closes it between the German and the
  // French texts, so the second print shows that the rows were refilled in place. Only then is it
  // closed and the leaderboard opened, still in French.
  GameRun r = RunGame({"--headless", "--prefs", ":memory:", "--seed", "3"},
                      "pref set jezik string \"Nemacki\"\n"
                      "frames 1\n"
                      "send XMLParser PromeniJezik\n"
                      "send GooglePlay PrikaziAchivmente\n"
                      "frames 2\n"
                      "print texts Igre\n"
                      "pref set jezik string \"Francuski\"\n"
                      "send XMLParser PromeniJezik\n"
                      "frames 2\n"
                      "print texts Igre\n"
                      "click ZatvoriIgreDugme\n"
                      "send GooglePlay ShowAllLeaderboards\n"
                      "frames 2\n"
                      "click TabelaTema3Dugme\n"
                      "frames 2\n"
                      "print texts EkranIgaraNaslovTekst\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(Tekst(a[0], "IgreRed1Tekst"), "Zehn Happen - Iss 10 Happen in einem Spiel");
  EXPECT_EQ(Tekst(a[0], "IgreDesno2Tekst"), "gesperrt");
  EXPECT_EQ(Tekst(a[1], "IgreRed1Tekst"), "Dix repas - Mange 10 repas en une partie");
  EXPECT_EQ(Tekst(a[1], "IgreDesno2Tekst"), "verrouillé");
  EXPECT_EQ(Tekst(a[2], "EkranIgaraNaslovTekst"), "Meilleurs scores: Turbo");
}

TEST(JezikOstataka, TheShopAndTheDailyDialogSpeakGerman) {
  // The dialog is opened without leaving the shop, and the final print has no name filter, so one
  // answer holds the texts of both.
  GameRun r = RunGame({"--headless", "--prefs", ":memory:", "--seed", "3"},
                      "pref set jezik string \"Nemacki\"\n"
                      "frames 1\n"
                      "send XMLParser PromeniJezik\n"
                      "send KontrolaProtokaKrozEkrane UpaliShopEkran\n"
                      "wait 1\n"
                      "send KontrolaProtokaKrozEkrane UpaliDailyDijalog\n"
                      "wait 1\n"
                      "print texts\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(Tekst(a[0], "ShopPodnaslovTekst"), "Mach es, komm zurück, hol dir Münzen");
  EXPECT_EQ(Tekst(a[0], "DailyKarticaNaslovTekst"), "Tagesgeschenk");
  EXPECT_EQ(Tekst(a[0], "DailyRed1Tekst"), "Komm jeden Tag zurück");
}

}  // namespace

// Arabic is read from the right: the games service's rows start at the right
// edge (dates and the theme buttons go left), and turn back for English.
TEST(JezikOstataka, TheGamesServicesRowsStartFromTheRightInArabic) {
  // The same three objects are printed twice, first in Arabic and then in English, without
  // reopening the screen. Answers 0 to 2 are thus the Arabic positions and 3 to 5 the English
  // ones.
  GameRun r = RunGame({"--headless", "--prefs", ":memory:", "--seed", "3"},
                      "pref set jezik string \"Arapski\"\n"
                      "frames 1\n"
                      "send XMLParser PromeniJezik\n"
                      "send GooglePlay ShowAllLeaderboards\n"
                      "frames 2\n"
                      "print object IgreRed1Tekst\n"
                      "print object IgreDesno1Tekst\n"
                      "print object TabelaTema1Dugme\n"
                      "pref set jezik string \"Engleski\"\n"
                      "send XMLParser PromeniJezik\n"
                      "frames 2\n"
                      "print object IgreRed1Tekst\n"
                      "print object IgreDesno1Tekst\n"
                      "print object TabelaTema1Dugme\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 6u);
  // Each entry is the expected sign of the object's local x. Multiplying by it lets one comparison
  // serve both sides: x = -2 with -1 gives 2 and passes, while x = 0.2 fails for either side
  // because it is too close to the middle.
  const double strana[6] = {1, -1, -1, -1, 1, 1};  // right, left, left; then mirrored back
  for (size_t i = 0; i < 6; ++i) {
    const double x = a[i]["localPosition"][0].get<double>();
    EXPECT_GT(x * strana[i], 0.5) << a[i].dump();
  }
}
