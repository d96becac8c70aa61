// The button convention on the menus: press look, click on a release over the
// same button, the start screen's click lock and theme buttons, the keyboard
// focus, and Back on every screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "screens/pauza_ekran_mt.h"
#include "screens/tema_kontrola_mt.h"
#include "screens/tok_pomoc.h"

namespace {

TEST_F(TokTest, APressOnOneButtonAndAReleaseOnAnotherIsNoClick) {
  Pokreni();
  DoPocetnog();
  Zvuci();
  Pritisni(Tacka("SettingsDugme"));
  EXPECT_TRUE(Kliknuo("SettingsDugme"));
  Pusti(Tacka("ShopDugme"));
  EXPECT_FALSE(Kliknuo("SettingsDugme"));
  EXPECT_FALSE(Kliknuo("ShopDugme"));
  // Released on empty space: nothing either.
  Pritisni(Tacka("PlayDugme"));
  Pusti({5, 5});
  EXPECT_FALSE(Kliknuo("PlayDugme"));
  Sekunde(1);
  EXPECT_TRUE(Aktivan("0PocetniEkran"));
  EXPECT_TRUE(Zvuci().empty());

  Klik("SettingsDugme");
  EXPECT_EQ(Zvuci(), std::vector<int>{1});
  Sekunde(0.55);
  EXPECT_TRUE(Aktivan("SettingsEkran"));
}

TEST_F(TokTest, TheStartScreenTakesNoClicksUntilItHasBeenOpenFor08Seconds) {
  Pokreni(std::nullopt, {{"Sesija", 1}});
  Sekunde(4.05);
  Klik("ContinueDugme");
  // Locked: no sound, no look, no purchase.
  Pritisni(Tacka("Tema2Dugme"));
  EXPECT_FALSE(Kliknuo("Tema2Dugme"));
  Pusti(Tacka("Tema2Dugme"));
  EXPECT_FALSE(Aktivan("ConfirmDijalog"));
  Sekunde(0.8);
  Klik("Tema2Dugme");
  EXPECT_TRUE(Aktivan("ConfirmDijalog"));
  Klik("xDugme");

  // After Play the lock is on again for good: Settings does nothing.
  Klik("PlayDugme");
  Zvuci();
  Klik("SettingsDugme");
  EXPECT_TRUE(Zvuci().empty());
  Sekunde(1);
  EXPECT_FALSE(Aktivan("SettingsEkran"));
  EXPECT_TRUE(Aktivan("KontroleSve"));
}

TEST_F(TokTest, ThemeButtonsShowLockedSelectedAndFreeAndStoreTheChoice) {
  Pokreni();
  DoPocetnog();
  auto stanje = [&](int dugme) {
    const std::string ime = "Tema" + std::to_string(dugme) + "Dugme";
    auto* t = Nadji(ime)->Get<TemaKontrolaMT>();
    std::string s;
    if (t->katanac->activeSelf()) s += "lock ";
    if (t->aktivan->activeSelf()) s += "on ";
    if (t->neaktivan->activeSelf()) s += "off ";
    if (t->slika->activeSelf()) s += "picture ";
    return s;
  };
  EXPECT_EQ(stanje(1), "on picture ");
  for (int d : {2, 3, 4}) EXPECT_EQ(stanje(d), "lock off ") << d;

  // A locked theme asks for the purchase and leaves the choice alone.
  Klik("Tema3Dugme");
  EXPECT_TRUE(Aktivan("ConfirmDijalog"));
  EXPECT_EQ(StanjePocetnogEkrana::trenutnaKupovina, 2);
  EXPECT_EQ(StanjePocetnogEkrana::temaBroj, 0);
  Klik("xDugme");

  // Bought: selected at once and stored; button 3 reports its achievement each time.
  eng->scene().SendByName("0PocetniEkran", "KupioTemu3");
  EXPECT_EQ(StanjePocetnogEkrana::temaBroj, 2);
  EXPECT_EQ(eng->prefs().GetString("KupljenaTema3"), "aa");
  EXPECT_EQ(stanje(3), "on picture ");
  EXPECT_EQ(stanje(1), "off ");
  Klik("Tema1Dugme");
  EXPECT_EQ(eng->prefs().GetInt("temaBroj", -1), 0);
  ZaboraviPoruke();
  Klik("Tema3Dugme");
  Klik("Tema1Dugme");
  Klik("Tema3Dugme");
  int dostigao = 0;
  for (auto& p : Poruke()) dostigao += p == "GooglePlay DostigaoSteroids";
  EXPECT_EQ(dostigao, 2);
  EXPECT_EQ(StanjePocetnogEkrana::temaBroj, 2);
}

TEST_F(TokTest, BackOnEachScreen) {
  // Start screen: quits, unless a dialog is up (the dialog closes instead).
  Pokreni();
  DoPocetnog();
  Tok().UpaliDijalog(KontrolaProtokaKrozEkraneMT::kQuit);
  Taster(engine::Key::Back);
  EXPECT_FALSE(Aktivan("QuitDijalog"));
  EXPECT_FALSE(eng->quitRequested());
  Taster(engine::Key::Back);
  EXPECT_TRUE(eng->quitRequested());

  // A full-screen ad is closed first.
  ResetujStanjeIgre();
  Pokreni();
  DoPocetnog();
  StanjeKomunikacije::Chartboost = true;
  ZaboraviPoruke();
  Taster(engine::Key::Back);
  EXPECT_FALSE(eng->quitRequested());
  EXPECT_TRUE(Poslato("Komunikacija SkloniChartboost"));
  StanjeKomunikacije::Chartboost = false;

  // Loader: nothing.
  ResetujStanjeIgre();
  Pokreni();
  Taster(engine::Key::Back);
  EXPECT_TRUE(Aktivan("Loader"));
  EXPECT_FALSE(eng->quitRequested());

  // The other screens lead back.
  struct Slucaj {
    const char* handler;
    const char* posle;
  };
  const Slucaj slucajevi[] = {{"UpaliSettingsEkran", "0PocetniEkran"},
                              {"UpaliShopEkran", "0PocetniEkran"},
                              {"UpaliJezikEkran", "SettingsEkran"},
                              {"UpaliReviveEkran", "KrajEkran"}};
  DoPocetnog();
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(c.handler);
    eng->scene().SendByName("KontrolaProtokaKrozEkrane", c.handler);
    Kadrovi(1);
    Taster(engine::Key::Back);
    // The settings screen and the shop leave after their closing animations.
    Sekunde(0.6);
    EXPECT_TRUE(Aktivan(c.posle));
  }
  // The end screen reloads into the start screen.
  Taster(engine::Key::Back);
  EXPECT_EQ(eng->scene().loadCount(), 2);
  EXPECT_TRUE(Aktivan("0PocetniEkran"));
}

TEST_F(TokTest, TheKeysMoveAFocusAndEnterClicksLikeATap) {
  Pokreni();
  Sekunde(4.05);
  // The first key only shows the focus, on the continue button.
  Taster(engine::Key::Enter);
  ASSERT_TRUE(Aktivan("Fokus"));
  EXPECT_TRUE(Aktivan("Loader"));
  eng->input().KeyEvent(engine::Key::Enter, true);
  Kadrovi(1);
  EXPECT_TRUE(Kliknuo("ContinueDugme"));
  eng->input().KeyEvent(engine::Key::Enter, false);
  Kadrovi(2);
  ASSERT_TRUE(Aktivan("0PocetniEkran"));

  // While the keys lead, the next screen shows its focus on its first button
  // as soon as it takes clicks; its click lock holds for Enter too.
  engine::GameObject* play = Nadji("PlayDugme");
  auto* ekran = Nadji("0PocetniEkran")->Get<PocetniEkranMT>();
  EXPECT_EQ(ekran->Fokusirano(), nullptr);
  Taster(engine::Key::Enter);
  EXPECT_TRUE(Aktivan("0PocetniEkran"));
  Sekunde(0.9);
  EXPECT_EQ(ekran->Fokusirano(), play);
  Taster(engine::Key::Up);
  EXPECT_EQ(ekran->Fokusirano(), Nadji("Tema3Dugme"));
  Taster(engine::Key::Right);
  EXPECT_EQ(ekran->Fokusirano(), Nadji("Tema4Dugme"));
  Taster(engine::Key::Up);
  EXPECT_EQ(ekran->Fokusirano(), Nadji("Tema2Dugme"));
  Taster(engine::Key::Left);
  Zvuci();
  Taster(engine::Key::Enter);
  EXPECT_EQ(Zvuci(), std::vector<int>{1});
  EXPECT_EQ(StanjePocetnogEkrana::temaBroj, 0);

  // A touch hides the focus.
  Pritisni({5, 5});
  Pusti({5, 5});
  EXPECT_FALSE(Aktivan("Fokus"));
}

// Only the screen on top shows a focus; the one under a dialog hides its
// own, and takes it up again on the same button once the dialog closes. A
// touch makes the keys start again from the first button.
TEST_F(TokTest, TheFocusUnderADialogHidesAndComesBackOnItsButton) {
  Pokreni();
  DoPocetnog();
  auto* ekran = Nadji("0PocetniEkran")->Get<PocetniEkranMT>();
  Taster(engine::Key::Enter);
  Taster(engine::Key::Up);
  ASSERT_EQ(ekran->Fokusirano(), Nadji("Tema3Dugme"));
  Taster(engine::Key::Enter);  // a locked theme: the purchase question
  ASSERT_TRUE(Aktivan("ConfirmDijalog"));
  Sekunde(0.5);
  EXPECT_EQ(ekran->Fokusirano(), nullptr);
  EXPECT_FALSE(ekran->fokus->activeSelf()) << "no second frame under the dialog";
  Taster(engine::Key::Back);
  ASSERT_FALSE(Aktivan("ConfirmDijalog"));
  Kadrovi(2);
  EXPECT_EQ(ekran->Fokusirano(), Nadji("Tema3Dugme"));
  EXPECT_TRUE(ekran->fokus->activeSelf());

  Pritisni({5, 5});
  Pusti({5, 5});
  EXPECT_EQ(ekran->Fokusirano(), nullptr);
  Taster(engine::Key::Enter);
  EXPECT_EQ(ekran->Fokusirano(), Nadji("PlayDugme"));
}

// The wide Play button lies straight below both lower theme tiles: Down from
// either reaches it, not a small button of the bottom row.
TEST_F(TokTest, DownFromEitherLowerThemeTileReachesThePlayButton) {
  Pokreni();
  DoPocetnog();
  auto* ekran = Nadji("0PocetniEkran")->Get<PocetniEkranMT>();
  Taster(engine::Key::Enter);
  ASSERT_EQ(ekran->Fokusirano(), Nadji("PlayDugme"));
  for (const char* tema : {"Tema3Dugme", "Tema4Dugme"}) {
    SCOPED_TRACE(tema);
    Taster(engine::Key::Up);
    if (std::string(tema) == "Tema4Dugme") Taster(engine::Key::Right);
    ASSERT_EQ(ekran->Fokusirano(), Nadji(tema));
    Taster(engine::Key::Down);
    EXPECT_EQ(ekran->Fokusirano(), Nadji("PlayDugme"));
  }
}

// An arrow goes only to a button that lies in its direction, and the first
// arrow on a screen moves the focus as well as showing it.
TEST_F(TokTest, TheArrowsGoOnlyToButtonsInTheirDirection) {
  Pokreni();
  DoPocetnog();
  auto* ekran = Nadji("0PocetniEkran")->Get<PocetniEkranMT>();
  struct Korak {
    engine::Key taster;
    const char* posle;
  };
  const Korak koraci[] = {
      {engine::Key::Up, "Tema3Dugme"},          // shown on Play and moved up at once
      {engine::Key::Up, "Tema1Dugme"},          //
      {engine::Key::Left, "Tema1Dugme"},        // nothing to the left of the first tile
      {engine::Key::Down, "Tema3Dugme"},        //
      {engine::Key::Left, "Tema3Dugme"},        // not down to the settings button
      {engine::Key::Down, "PlayDugme"},         //
      {engine::Key::Right, "PlayDugme"},        // not up to the last tile
      {engine::Key::Left, "PlayDugme"},         //
      {engine::Key::Down, "LeaderboardDugme"},  // the small button straight below
      {engine::Key::Left, "ShopDugme"},         //
      {engine::Key::Left, "SettingsDugme"},     //
      {engine::Key::Up, "PlayDugme"},           // a corner button still reaches Play
  };
  for (const Korak& k : koraci) {
    Taster(k.taster);
    ASSERT_NE(ekran->Fokusirano(), nullptr);
    EXPECT_EQ(ekran->Fokusirano()->name(), k.posle) << "after key " << static_cast<int>(k.taster);
  }
}

TEST_F(TokTest, TheFocusOfADialogOpenedByKeySitsOnItsButtonOnceTheCardHasPoppedIn) {
  Pokreni(1);
  Sekunde(1.5);
  Taster(engine::Key::Up);  // steering: the keys lead now (Back alone would too)
  Taster(engine::Key::Back);
  ASSERT_TRUE(Aktivan("PauzaDijalog"));
  Sekunde(0.3);
  ASSERT_TRUE(Aktivan("Fokus"));
  auto* pauza = Nadji("PauzaDijalog")->Get<PauzaEkranMT>();
  EXPECT_EQ(pauza->Fokusirano(), Nadji("ResumeDugme"));
  const engine::Vec3 f = Nadji("Fokus")->position();
  const engine::Vec3 d = Nadji("ResumeDugme")->Get<engine::Collider>()->center();
  EXPECT_NEAR(f.x, d.x, 1e-4);
  EXPECT_NEAR(f.y, d.y, 1e-4);
  Taster(engine::Key::Enter);
  EXPECT_FALSE(Aktivan("PauzaDijalog"));
}

TEST_F(TokTest, TheGameOverHandOffPreparesItsFolderAndForwardsShares) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("mw_tok_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  ScreenshotKontroler::folderPodataka = dir.string();
  StanjeKomunikacije::trenutanSkor = 40;
  Pokreni(1);
  const std::filesystem::path folder = dir / "Zirka Game";
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(StanjeKomunikacije::trenutanSkor, 0);
  // An existing folder is left as it is.
  std::ofstream(folder / "keep.png") << "x";
  eng->scene().RequestReload();
  Kadrovi(1);
  EXPECT_TRUE(std::filesystem::exists(folder / "keep.png"));

  ZaboraviPoruke();
  for (const char* share : {"ShareSlikeFB", "ShareSlikeTW", "ShareSlikeDefault"}) {
    eng->scene().SendByName("ScreenshotKontroler", share);
    EXPECT_TRUE(Poslato(std::string("Komunikacija ") + share + " \"\"")) << share;
  }
  ScreenshotKontroler::folderPodataka.clear();
  std::filesystem::remove_all(dir);
}

}  // namespace
