#include <gtest/gtest.h>

#include <string>

#include "e2e/game_process.h"

// The economy driven like a player through the automation protocol: buying a
// theme with the exact balance, one coin short sent to the shop, a social
// action in the shop paid when the app comes back, and the balance kept by
// the store across runs.

namespace {

using nlohmann::json;

const char* kDoPocetnog =
    "frames 300\n"
    "click ContinueDugme\n"
    "wait 0.9\n";

json Pref(const json& prefs, const std::string& key) {
  const json& p = prefs["prefs"];
  return p.contains(key) ? p[key]["value"] : json();
}

TEST(Koini, ExactBalanceBuysATheme) {
  const std::string dir = TempDir();
  const std::vector<std::string> args = {"--headless", "--prefs", dir + "/prefs.sqlite", "--seed",
                                         "5"};
  GameRun r = RunGame(args, std::string("pref set brojKoina int 600\n") + kDoPocetnog +
                                "click Tema3Dugme\n"
                                "frames 2\n"
                                "click YesDugme\n"
                                "wait 2\n"
                                "print prefs\n"
                                "print state\n"
                                "print object PocetniKoiniTekst\n"
                                "print screens\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(Pref(a[0], "brojKoina"), 0);
  EXPECT_EQ(Pref(a[0], "KupljenaTema3"), "aa");
  EXPECT_EQ(Pref(a[0], "temaBroj"), 2);
  EXPECT_EQ(a[1]["brojKoina"], 0);
  EXPECT_EQ(a[1]["temaBroj"], 2);
  EXPECT_EQ(a[2]["text"], "0");
  EXPECT_EQ(a[3]["DijalogPrikazan"], false);

  // The next run starts with what was stored: the theme stays bought.
  GameRun again = RunGame(args, std::string(kDoPocetnog) + "print state\nprint prefs\n");
  ASSERT_EQ(again.status, 0) << again.err;
  auto b = again.answers();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0]["brojKoina"], 0);
  EXPECT_EQ(Pref(b[1], "KupljenaTema3"), "aa");
}

TEST(Koini, OneCoinShortLeadsToTheShopWhereAShareIsPaidOnReturn) {
  GameRun r = RunGame({"--headless", "--prefs", ":memory:", "--seed", "5"},
                      std::string("pref set brojKoina int 199\n") + kDoPocetnog +
                          "click Tema2Dugme\n"
                          "frames 2\n"
                          "click YesDugme\n"
                          "frames 2\n"
                          "print screens\n"
                          "click ShopYesDugme\n"
                          "wait 2\n"  // the video entry comes and the list settles
                          "print screens\n"
                          "click item6\n"
                          "frames 2\n"
                          "app pause\n"
                          "frames 2\n"
                          "app resume\n"
                          "wait 1.5\n"
                          "print state\n"
                          "print prefs\n"
                          "print object ShopKoiniTekst\n"
                          "app pause\n"
                          "app resume\n"
                          "wait 1\n"
                          "print state\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 6u);
  EXPECT_EQ(a[0]["activeDialogs"], json::array({"NotEnoughDijalog"}));
  EXPECT_EQ(a[1]["screen"], 2);
  EXPECT_EQ(a[1]["DijalogPrikazan"], false);
  EXPECT_EQ(a[2]["brojKoina"], 299);
  EXPECT_EQ(Pref(a[3], "brojKoina"), 299);
  EXPECT_EQ(Pref(a[3], "Share"), "ss");
  EXPECT_EQ(Pref(a[3], "UkupnaZarada"), 100);
  EXPECT_FALSE(a[3]["prefs"].contains("KupljenaTema2"));
  EXPECT_EQ(a[4]["text"], "299");
  EXPECT_EQ(a[5]["brojKoina"], 299) << "one reward per action";
}

TEST(Koini, TheShopOffersTheVideoWhicheverWayItIsReached) {
  const struct {
    const char* ime;
    const char* put;
  } slucajevi[] = {
      {"the start screen's button", "click ShopDugme\n"},
      {"the not-enough dialog",
       "click Tema2Dugme\nframes 2\nclick YesDugme\nframes 2\n"
       "click ShopYesDugme\n"},
      {"a message", "send KontrolaProtokaKrozEkrane UpaliShopEkran\n"},
  };
  for (const auto& c : slucajevi) {
    SCOPED_TRACE(c.ime);
    GameRun r = RunGame({"--headless", "--prefs", ":memory:", "--seed", "5"},
                        std::string("pref set brojKoina int 199\n") + kDoPocetnog + c.put +
                            "wait 2\nprint screens\nprint objects item\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto a = r.answers();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0]["screen"], 2);
    EXPECT_EQ(a[1]["objects"][0], "item0") << a[1].dump();
  }
}

// A player on the keyboard reaches the shop's entries: the first arrow shows
// the focus on the close button and moves it on down the list at once, and
// Enter on an entry acts as a tap on it.
TEST(Koini, TheKeysReachTheShopsEntries) {
  GameRun r = RunGame({"--headless", "--prefs", ":memory:", "--seed", "5"},
                      std::string(kDoPocetnog) +
                          "send KontrolaProtokaKrozEkrane UpaliShopEkran\n"
                          "wait 3\n"
                          "print objects item\n"
                          "key press Down\nframes 1\n"
                          "print requests\n"
                          "key press Enter\nframes 2\n"
                          "print services\n"
                          "key press Down\nframes 1\nkey press Enter\nframes 2\n"
                          "print requests\n"
                          "print prefs\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 5u);
  // The video entry on top, then the share entry.
  ASSERT_EQ(a[0]["objects"][0], "item0");
  ASSERT_EQ(a[0]["objects"][5], "item6");
  // Enter on the video entry asks the ad manager for a new video...
  EXPECT_EQ(a[2]["ads"]["video"], "loading") << a[2].dump();
  // ...and on the share entry for the share page, stored at once.
  bool podeljeno = false;
  for (const json& z : a[3]["issued"]) {
    podeljeno |= z["name"] == "RazneFunkcije" && z["param"] == "Share";
  }
  EXPECT_TRUE(podeljeno) << a[3].dump();
  EXPECT_EQ(Pref(a[4], "Share"), "ss");
}

}  // namespace
