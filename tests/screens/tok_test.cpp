// The screen flow: first and later launches, play, pause, death, the reloads
// of Home and Restart, the dialog switcher, and Back on every screen.
#include <gtest/gtest.h>

#include <climits>

#include "board/kontrola_matrice_osnova.h"
#include "engine/services.h"
#include "screens/clickable_image.h"
#include "screens/tok_pomoc.h"

namespace {

// An ad service with an interstitial loaded, counting the shows.
class UcitanOglas : public engine::Ads {
 public:
  // The count belongs to the test, since the service itself is handed over to the engine; the int
  // must outlive every show.
  explicit UcitanOglas(int* prikazano) : prikazano_(prikazano) {}
  bool InterstitialLoaded() const override { return true; }
  void ShowInterstitial() override { ++*prikazano_; }

 private:
  int* prikazano_;
};

TEST_F(TokTest, FirstLaunchShowsTheLoaderThenTheStartScreenWithMusic) {
  Pokreni();
  EXPECT_TRUE(Aktivan("Splash"));
  EXPECT_TRUE(Aktivan("Loader"));
  EXPECT_FALSE(Aktivan("ContinueDugme"));
  // -1 means that none of the switcher's screens is on: here while the loader shows, and again
  // during play.
  EXPECT_EQ(Ekrani().prethodnoUpaljeniEkran, -1);
  // Already false while the loader is still up, so the flag does not wait for the start screen to
  // open.
  EXPECT_FALSE(KontrolaProtokaKrozEkraneMT::prvoUlazenjeUIgru);

  // The bar fills in four seconds and never reaches full length.
  Sekunde(3.9);
  EXPECT_FALSE(Aktivan("ContinueDugme"));
  // 3.9 + 0.11 = 4.01 s, so the two checks close in on the four-second mark from both sides.
  Sekunde(0.11);
  ASSERT_TRUE(Aktivan("ContinueDugme"));
  EXPECT_FLOAT_EQ(Bilo("StrechBar")->localScale().x, 0.99f);
  EXPECT_FALSE(Aktivan("TrakaPozadina"));

  // The result is dropped on purpose: the call empties the record of sounds, so the last check
  // hears only what the click caused.
  Zvuci();
  // Forgets the messages of the launch, so that Poslato below can match only one sent by the
  // click.
  ZaboraviPoruke();
  Klik("ContinueDugme");
  EXPECT_EQ(Ekrani().prethodnoUpaljeniEkran, 0);
  EXPECT_TRUE(Aktivan("0PocetniEkran"));
  EXPECT_FALSE(Aktivan("Loader"));
  EXPECT_FALSE(Aktivan("Splash"));
  EXPECT_TRUE(eng->audio().music().has_value());
  EXPECT_EQ(eng->prefs().GetInt("Sesija", 0), 1);
  EXPECT_FALSE(KontrolaDijalogaMT::DijalogPrikazan);
  EXPECT_TRUE(Poslato("Komunikacija Reklame \"Pocetak\""));
  // The continue button plays no click.
  EXPECT_TRUE(Zvuci().empty());
}

TEST_F(TokTest, TheFirstRatingDialogOpensOnTheFourthLaunchOnly) {
  // Values of "Sesija" stored before the launch: 2 and 4 are the neighbours of the one that opens
  // the dialog, and INT_MAX is the edge of the count.
  for (int pre : {0, 2, 3, 4, 9, INT_MAX}) {
    SCOPED_TRACE(pre);
    // Class values outlive a launch, so without this reset a round would begin with the flags the
    // previous one left.
    ResetujStanjeIgre();
    Pokreni(std::nullopt, {{"Sesija", pre}});
    DoPocetnog();
    // The count stops at the largest int instead of wrapping around.
    EXPECT_EQ(eng->prefs().GetInt("Sesija", 0), pre == INT_MAX ? pre : pre + 1);
    // A stored 3 becomes 4 during this launch and opens the dialog; 2 becomes 3 and 4 becomes 5,
    // and neither does.
    const bool ocena = pre == 3;  // the fourth launch
    EXPECT_EQ(Aktivan("Rate1Dijalog"), ocena);
    EXPECT_EQ(KontrolaDijalogaMT::DijalogPrikazan, ocena);
    EXPECT_TRUE(Aktivan("0PocetniEkran"));
  }
}

TEST_F(TokTest, PlayStartsTheChosenThemeWithoutMusic) {
  Pokreni();
  DoPocetnog();
  ZaboraviPoruke();
  Klik("PlayDugme");
  // The transition runs for 0.8 s before play starts.
  Sekunde(0.7);
  EXPECT_TRUE(Aktivan("0PocetniEkran"));
  // 0.7 + 0.15 = 0.85 s, just past the end of the transition.
  Sekunde(0.15);
  EXPECT_FALSE(Aktivan("0PocetniEkran"));
  EXPECT_EQ(Ekrani().prethodnoUpaljeniEkran, -1);
  EXPECT_TRUE(Aktivan("KontroleSve"));
  // Themes are numbered from 0 in code and messages but from 1 in object names, so Tema1 goes with
  // "PokreceTemu0" below.
  EXPECT_TRUE(Aktivan("Tema1"));
  EXPECT_FALSE(eng->audio().music().has_value());
  EXPECT_TRUE(Poslato("Komunikacija LogujDogadjaj \"PokreceTemu0\""));
}

TEST_F(TokTest, RestartReloadsIntoPlayAndHomeIntoTheStartScreenKeepingClassValues) {
  Pokreni();
  DoPocetnog();
  Klik("PlayDugme");
  // Long enough for the 0.8 s transition and for the board to come up after it.
  Sekunde(2.5);
  ASSERT_TRUE(Aktivan("KontrolaMatriceTetris"));

  // Restart from the pause dialog: play at once, no loader, no music.
  Taster(engine::Key::Back);
  ASSERT_TRUE(Aktivan("PauzaDijalog"));
  Klik("RestartDugme");
  // The launch itself is load 1, so Restart makes 2 and Home, further down, makes 3.
  EXPECT_EQ(eng->scene().loadCount(), 2);
  // This class value survives the reload and separates the two ways back: false after Restart,
  // true after Home.
  EXPECT_FALSE(KontrolaProtokaKrozEkraneMT::upaliPocetni);
  EXPECT_FALSE(Aktivan("Loader"));
  EXPECT_TRUE(Aktivan("KontrolaMatriceTetris"));
  EXPECT_EQ(Ekrani().prethodnoUpaljeniEkran, -1);
  EXPECT_FALSE(eng->audio().music().has_value());
  // The dialog was open when the scene was reloaded, and a class value is not reset by a reload on
  // its own; left true, it would claim an open dialog in the new game.
  EXPECT_FALSE(KontrolaDijalogaMT::DijalogPrikazan);

  // Home from the finish dialog: the start screen with music, no loader.
  Sekunde(2);
  // The message alone stands for the death, so the snake need not hit anything.
  Nadji("ScreenshotKontroler")->scene().SendByName("ScreenshotKontroler", "UhvatiScreenshot");
  Sekunde(0.6);
  ASSERT_TRUE(Aktivan("FinishDialog"));
  Klik("HomeDugme");
  EXPECT_EQ(eng->scene().loadCount(), 3);
  EXPECT_TRUE(KontrolaProtokaKrozEkraneMT::upaliPocetni);
  EXPECT_FALSE(Aktivan("Loader"));
  EXPECT_TRUE(Aktivan("0PocetniEkran"));
  EXPECT_TRUE(eng->audio().music().has_value());
  EXPECT_EQ(StanjePocetnogEkrana::temaBroj, 0);
  // "Sesija" counts launches through the loader only.
  EXPECT_EQ(eng->prefs().GetInt("Sesija", 0), 1);
}

TEST_F(TokTest, PauseByBackAndResumeThroughTheCountdown) {
  // With a theme number the test begins in play, with no loader or start screen to click through.
  Pokreni(1);
  Sekunde(1.5);
  auto* tabla = Komponenta<KontrolaMatriceOsnova>("KontrolaMatrice");
  ASSERT_NE(tabla, nullptr);
  Taster(engine::Key::Back);
  ASSERT_TRUE(Aktivan("PauzaDijalog"));
  // 5 is the pause dialog's index in the switcher's list.
  EXPECT_EQ(Dijalozi().prethodnoUpaljeniDijalog, 5);
  EXPECT_TRUE(tabla->pauziran);
  // The head's column is the witness for movement: it must stay the same for a second of pause and
  // differ once play goes on.
  const int x = tabla->pozicijaGlaveX;
  Sekunde(1);
  EXPECT_EQ(tabla->pozicijaGlaveX, x);

  Zvuci();
  Klik("ResumeDugme");
  EXPECT_EQ(Zvuci(), std::vector<int>{1});
  EXPECT_FALSE(Aktivan("PauzaDijalog"));
  EXPECT_FALSE(KontrolaDijalogaMT::DijalogPrikazan);
  EXPECT_FALSE(tabla->pauziran);
  // The flag clears at the click, but the head is looked at only after 1.6 s, to leave room for
  // the countdown and a step.
  Sekunde(1.6);
  EXPECT_NE(tabla->pozicijaGlaveX, x);

  // Back pauses again, and Back on the dialog resumes silently.
  Taster(engine::Key::Back);
  ASSERT_TRUE(Aktivan("PauzaDijalog"));
  // Empties the record, so a sound made while pausing is not blamed on the resume.
  Zvuci();
  Taster(engine::Key::Back);
  EXPECT_FALSE(Aktivan("PauzaDijalog"));
  EXPECT_FALSE(tabla->pauziran);
  EXPECT_TRUE(Zvuci().empty());
}

TEST_F(TokTest, TheFinishDialogOpensHalfASecondAfterTheDeathMessage) {
  Pokreni(1);
  Sekunde(2);
  // Planted straight into the shared state the dialog reads; two different numbers would show up
  // swapped texts.
  StanjeKomunikacije::trenutanSkor = 12;
  StanjeKomunikacije::trenutnaDuzina = 9;
  eng->scene().SendByName("ScreenshotKontroler", "UhvatiScreenshot");
  Sekunde(0.45);
  EXPECT_FALSE(Aktivan("FinishDialog"));
  // 0.45 + 0.07 = 0.52 s after the message, just past the half second.
  Sekunde(0.07);
  ASSERT_TRUE(Aktivan("FinishDialog"));
  EXPECT_EQ(Nadji("ScoreTekst")->Get<engine::TextRenderer>()->text(), "12");
  EXPECT_EQ(Nadji("DuzinaTekst")->Get<engine::TextRenderer>()->text(), "9");
  // It is not one of the switcher's dialogs, and Back does nothing here.
  EXPECT_FALSE(KontrolaDijalogaMT::DijalogPrikazan);
  Taster(engine::Key::Back);
  EXPECT_TRUE(Aktivan("FinishDialog"));
  EXPECT_EQ(eng->scene().loadCount(), 1);
  bool here = false;
  for (auto& l : engine::Log::Drain()) here |= l.text == "here";
  EXPECT_TRUE(here);
}

TEST_F(TokTest, ALoadedInterstitialShowsWithTheFinishDialog) {
  Pokreni(1);
  int prikazano = 0;
  // Set after the launch but before the death message, in time for the finish dialog. The engine
  // owns the service from here on, and only the counter stays with the test.
  eng->services().SetAds(std::make_unique<UcitanOglas>(&prikazano));
  eng->scene().SendByName("ScreenshotKontroler", "UhvatiScreenshot");
  Sekunde(0.4);
  EXPECT_EQ(prikazano, 0);
  Sekunde(0.15);
  EXPECT_EQ(prikazano, 1);
  EXPECT_TRUE(Aktivan("FinishDialog"));
}

TEST_F(TokTest, ADialogReplacesAnotherAndTheCountFollowsBothClosing) {
  Pokreni();
  DoPocetnog();
  Tok().UpaliDijalog(KontrolaProtokaKrozEkraneMT::kConfirm);
  EXPECT_TRUE(Aktivan("ConfirmDijalog"));
  Tok().UpaliDijalog(KontrolaProtokaKrozEkraneMT::kNotEnough);
  EXPECT_FALSE(Aktivan("ConfirmDijalog"));
  EXPECT_TRUE(Aktivan("NotEnoughDijalog"));
  EXPECT_EQ(Dijalozi().prethodnoUpaljeniDijalog, 4);
  // The flag speaks for the whole switcher: closing the replaced dialog must not clear it while
  // the new one is open.
  EXPECT_TRUE(KontrolaDijalogaMT::DijalogPrikazan);
  // The same dialog again is switched off and on.
  Tok().UpaliDijalog(KontrolaProtokaKrozEkraneMT::kNotEnough);
  EXPECT_TRUE(Aktivan("NotEnoughDijalog"));
  EXPECT_TRUE(KontrolaDijalogaMT::DijalogPrikazan);
  Klik("xDugme");
  EXPECT_FALSE(Aktivan("NotEnoughDijalog"));
  EXPECT_FALSE(KontrolaDijalogaMT::DijalogPrikazan);
  EXPECT_EQ(Dijalozi().prethodnoUpaljeniDijalog, -1);
}

TEST_F(TokTest, EveryHandlerOpensItsScreenOrDialog) {
  // Handlers are found by their text, so each name must match the registered spelling exactly, odd
  // ones included.
  struct Slucaj {
    const char* handler;
    const char* objekat;
  };
  const Slucaj slucajevi[] = {
      {"UpaliSettingsEkran", "SettingsEkran"},   {"UpaliShopEkran", "ShopZaCoinsEkran"},
      {"UpaliKrajEkran", "KrajEkran"},           {"UpaliJezikEkran", "JezikEkran"},
      {"UpaliPocetniEkran", "0PocetniEkran"},    {"UpaliRateDijalog", "Rate1Dijalog"},
      {"UpaliRate2Dijalog", "Rate2Dijalog"},     {"UpaliDailyDijalog", "DailyDijalog"},
      {"UpaliConfirmDijalog", "ConfirmDijalog"}, {"UpaliNotEnoughtDijalog", "NotEnoughDijalog"},
      {"UpaliPauzaDijalog", "PauzaDijalog"},     {"UpaliCredits", "CreditsDijalog"},
  };
  Pokreni();
  DoPocetnog();
  // Nothing is closed between rounds, so each handler has to switch off what the one before it
  // opened; the counts after the loop rely on this.
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(c.handler);
    eng->scene().SendByName("KontrolaProtokaKrozEkrane", c.handler);
    EXPECT_TRUE(Aktivan(c.objekat));
  }
  // Only one screen and one dialog at a time.
  int ekrana = 0, dijaloga = 0;
  for (auto* o : Ekrani().Ekrani) ekrana += o->activeSelf();
  for (auto* o : Dijalozi().dijaloziSvi) dijaloga += o->activeSelf();
  EXPECT_EQ(ekrana, 1);
  EXPECT_EQ(dijaloga, 1);

  // The revive screen takes the place of the in-game controls.
  Bilo("KontroleSve")->SetActive(true);
  eng->scene().SendByName("KontrolaProtokaKrozEkrane", "UpaliReviveEkran");
  EXPECT_TRUE(Aktivan("ReviveEkran"));
  // Play never started in this test and the controls were switched on by hand, so only the handler
  // can have put them out.
  EXPECT_FALSE(Aktivan("KontroleSve"));
  EXPECT_EQ(Ekrani().prethodnoUpaljeniEkran, 3);
}

TEST_F(TokTest, ShowingTheActiveScreenAgainRunsNoSetUp) {
  Pokreni();
  DoPocetnog();
  ASSERT_TRUE(Nadji("0PocetniEkran")->Get<PocetniEkranMT>()->mozeKlik);
  Tok().UpaliEkran(0);
  // No time passes after the call, so a set-up that cleared mozeKlik would still be visible here.
  EXPECT_TRUE(Nadji("0PocetniEkran")->Get<PocetniEkranMT>()->mozeKlik);
}

}  // namespace

namespace {

TEST_F(TokTest, AReviveOfAnIndexBeyondTheFirstThreeRewindsTheColouredBoard) {
  Pokreni(3);
  Sekunde(1.5);
  auto* tabla = Komponenta<KontrolaMatriceOsnova>("KontrolaMatriceExpert");
  ASSERT_NE(tabla, nullptr);
  tabla->krajIgre = true;
  // Indexes 0 to 2 have boards of their own; 7 stands for any higher one, which must fall to the
  // coloured board.
  StanjePocetnogEkrana::temaBroj = 7;
  Bilo("KontroleSve")->SetActive(false);
  Zvuci();
  Tok().Ozivi();
  // The rewind runs over time, so the test checks that it was started on this very board, not its
  // outcome.
  EXPECT_TRUE(eng->scene().scheduler().IsRunning(tabla, KontrolaMatriceOsnova::kVracanjeZmije));
  EXPECT_TRUE(Aktivan("KontroleSve"));
  EXPECT_EQ(Zvuci(), std::vector<int>{3});
}

TEST_F(TokTest, AClickableImageRunsItsActionsOnAPressAndReleaseOverIt) {
  Pokreni(1);
  EXPECT_EQ(eng->time().targetFrameRate(), 60);
  int klikova = 0;
  engine::GameObject* slika = nullptr;
  eng->scene().Construct([&] {
    slika = &eng->scene().Create("Slika");
    slika->SetLayer(kLayerUi);
    slika->Add<engine::Collider>(engine::Vec2{1, 1});
    auto& c = slika->Add<ClickableImage>();
    c.HudCamera = Nadji("HudCamera")->Get<engine::Camera>();
    // Two actions in one list: a single click must count 2, which shows that the whole list runs.
    c.customEventOnImageClick = {[&] { ++klikova; }, [&] { ++klikova; }};
  });
  Kadrovi(1);
  Klik("Slika");
  EXPECT_EQ(klikova, 2);
  // Pressed beside it, or released beside it: nothing.
  Pritisni({10, 10});
  // A press and a release count only as a pair over the image; each half is tried alone, and the
  // count stays at 2.
  Pusti(Tacka("Slika"));
  Pritisni(Tacka("Slika"));
  Pusti({10, 10});
  EXPECT_EQ(klikova, 2);
}

}  // namespace
