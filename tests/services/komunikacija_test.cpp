// The bridge: start-up, pause and resume, ad pacing, the revive payment,
// invites, the social apps, and the requests it hands to the host.

#include <climits>

#include "common/kljucevi.h"
#include "engine/audio.h"
#include "services/komunikacija_mt.h"
#include "usluge_pomoc.h"

namespace usluge_test {
namespace {

using namespace std::chrono_literals;

// Drives the bridge as the engine and the host do: messages by object and method name, pauses,
// frames and wall-clock jumps. Results are read back from stored preferences, static state, the
// volume, the messages sent to other objects and the requests handed to the host. The bridge reads
// its settings when it starts, so preferences that matter to start-up are written before Most().
// Uzmi() and Poslato() hand over what has gathered so far, so tests call them once to discard
// earlier traffic and again to compare. Ad pacing follows frames at 60 a second, while time away
// follows the wall clock.
class KomunikacijaTest : public UslugeTest {};

// A returning player's music value of 2 reads as off. Were the settings read before the defaults
// are stored, sound would come up false and the theme would be 3, although the preferences already
// looked right.
TEST_F(KomunikacijaTest, TheFirstRunStoresItsDefaultsBeforeTheStartUpSettingsReadThem) {
  // Stale switches from an earlier install without the first-run mark.
  prefs().SetInt(kljuc::kMuzikaOn, 2);
  prefs().SetInt(kljuc::kVibracijaOn, 2);
  prefs().SetInt(kljuc::kNotifikacijeOn, 0);
  prefs().SetInt(kljuc::kTemaBroj, 3);
  Most();
  EXPECT_EQ(prefs().GetString(kljuc::kPokrenuoNekad), "aaa");
  // The fallback of -1 tells a missing key from a stored 0, which is the value wanted here.
  EXPECT_EQ(prefs().GetInt(kljuc::kTemaBroj, -1), 0);
  for (auto k : {kljuc::kMuzikaOn, kljuc::kVibracijaOn, kljuc::kNotifikacijeOn}) {
    EXPECT_EQ(prefs().GetInt(k, -1), 1) << k;
  }
  EXPECT_TRUE(StanjeSettinga::sound);
  EXPECT_TRUE(StanjeSettinga::vibration);
  EXPECT_TRUE(StanjeSettinga::notifications);
  EXPECT_EQ(engine_.audio().volume(), 1);
  EXPECT_EQ(StanjePocetnogEkrana::temaBroj, 0);
}

TEST_F(KomunikacijaTest, OnlyAStoredOneMeansOnForAReturningPlayer) {
  // Only 1 means on, but a key that was never stored counts as on too: 2 and -5 give silence, a
  // missing key gives sound.
  const struct {
    int muzika;  // 0 for a missing key
    bool zvuk;
  } slucajevi[] = {{1, true}, {2, false}, {-5, false}, {0, true}};
  for (auto s : slucajevi) {
    SCOPED_TRACE(s.muzika);
    // This also wipes the first-run mark, so the mark has to be written again before Most();
    // without it the start would put defaults over the row's values.
    prefs().DeleteAll();
    prefs().SetString(kljuc::kPokrenuoNekad, "aaa");
    prefs().SetInt(kljuc::kTemaBroj, 2);
    prefs().SetInt(kljuc::kVibracijaOn, 2);
    if (s.muzika != 0) prefs().SetInt(kljuc::kMuzikaOn, s.muzika);
    KomunikacijaMT& m = Most();
    EXPECT_EQ(StanjeSettinga::sound, s.zvuk);
    EXPECT_EQ(engine_.audio().volume(), s.zvuk ? 1 : 0);
    EXPECT_FALSE(StanjeSettinga::vibration);
    // No row stores the notification switch, so this checks that its missing key means on.
    EXPECT_TRUE(StanjeSettinga::notifications);
    EXPECT_EQ(StanjePocetnogEkrana::temaBroj, 2);
    // One bridge lives at a time and it reads settings only as it starts, so the old one must be
    // gone, with a frame run, before the next row can see its own values.
    scene().Destroy(&m.gameObject());
    Kadrovi();
  }
}

// A stored 0 and a missing key must stay apart: the first is off, the second on. A read that falls
// back to 0 would merge them, which is why this case stands outside the table above.
TEST_F(KomunikacijaTest, AStoredZeroForStoredMusicMeansOff) {
  prefs().SetString(kljuc::kPokrenuoNekad, "aaa");
  prefs().SetInt(kljuc::kMuzikaOn, 0);
  Most();
  EXPECT_FALSE(StanjeSettinga::sound);
  EXPECT_EQ(engine_.audio().volume(), 0);
}

TEST_F(KomunikacijaTest, ADamagedStoredThemeStartsTheFirstTheme) {
  prefs().SetString(kljuc::kPokrenuoNekad, "aaa");
  // The values lie on both sides of the valid range, with 4 and 1000 too high and -1 too low. Each
  // becomes 0, whereas a stored 2 is kept in the returning-player test.
  for (int tema : {4, -1, 1000}) {
    prefs().SetInt(kljuc::kTemaBroj, tema);
    KomunikacijaMT& m = Most();
    EXPECT_EQ(StanjePocetnogEkrana::temaBroj, 0) << tema;
    scene().Destroy(&m.gameObject());
    Kadrovi();
  }
}

TEST_F(KomunikacijaTest, OneBridgeSurvivesReloadsAndTakesEachLoadsObjects) {
  std::vector<engine::GameObject*> blokatori;
  // The builder runs on every load, so the reload makes a second Komunikacija with its own
  // Blokator. The second bridge must give way, yet its blocker reference has to reach the
  // survivor.
  scene().SetBuilder([&](engine::Scene& s) {
    engine::GameObject& b = s.Create("Blokator", nullptr, false);
    // Pointers are gathered in load order. After the reload only entry 1 may be dereferenced.
    blokatori.push_back(&b);
    s.Create("Komunikacija").Add<KomunikacijaMT>().onemoguciKlikChartboost = &b;
  });
  scene().Load();
  KomunikacijaMT* prvi = KomunikacijaMT::instance;
  ASSERT_NE(prvi, nullptr);
  scene().RequestReload();
  Kadrovi(2);
  EXPECT_EQ(KomunikacijaMT::instance, prvi);
  int mostova = 0;
  // Counts by name over all objects, since checking instance alone would not notice a duplicate
  // left in the scene.
  for (auto* o : scene().Objects()) mostova += o->name() == "Komunikacija";
  EXPECT_EQ(mostova, 1);
  // The blocker of the first load is gone; the bridge switches the new one.
  ASSERT_EQ(blokatori.size(), 2u);
  Posalji("Komunikacija", "ChartboostPrikazan", std::string("x"));
  EXPECT_TRUE(blokatori[1]->activeSelf());
  EXPECT_TRUE(KomunikacijaMT::Chartboost);
  Posalji("Komunikacija", "ChartboostSklonjen", std::string("x"));
  EXPECT_FALSE(blokatori[1]->activeSelf());
  EXPECT_FALSE(KomunikacijaMT::Chartboost);
}

TEST_F(KomunikacijaTest, FullScreenAdsArePacedThirtySecondsApart) {
  Most();
  domacin_->Uzmi();
  // An attempt that passes makes two requests in this order: the ad itself, then OnemoguciResume.
  // A refused one makes neither.
  const Zahtevi prosao = {{"Reklame", "KrajIgre"}, {"OnemoguciResume", "aaa"}};
  // The first attempt after start passes at once.
  Posalji("Komunikacija", "Reklame", std::string("KrajIgre"));
  EXPECT_EQ(domacin_->Uzmi(), prosao);
  // Kept to show that a refused attempt leaves the time alone. If the refusal at 29.9 s moved it,
  // the attempt at 30 s would be only 0.1 s later and would fail.
  const double prvi = KomunikacijaMT::vremeZadnjegPrikaza;
  // Empties the log so that the single line counted below can only come from the refused attempt.
  engine::Log::Drain();
  Kadrovi(1794);  // 29.9 s
  Posalji("Komunikacija", "Reklame", std::string("KrajIgre"));
  EXPECT_TRUE(domacin_->Uzmi().empty());
  EXPECT_EQ(LinijaLoga("nije proslo 30 sekundi"), 1);
  EXPECT_EQ(KomunikacijaMT::vremeZadnjegPrikaza, prvi);
  // 1794 + 6 = 1800 frames, and 1800 / 60 is exactly 30 s; the limit itself already passes.
  Kadrovi(6);  // 30 s after the first
  Posalji("Komunikacija", "Reklame", std::string("KrajIgre"));
  EXPECT_EQ(domacin_->Uzmi(), prosao);
}

TEST_F(KomunikacijaTest, ThePaceHoldsExactlyOnFrameEdgesWhateverFrameAnAttemptComesAt) {
  Most();
  // Each attempt passes, one 1799 frames later is refused and one 1800 frames
  // (30 s) later passes: 32.05 - 2.05 is a hair under 30 in doubles.
  for (int64_t kadar : {int64_t{123}, int64_t{4001}, int64_t{7919}, int64_t{123457}}) {
    SCOPED_TRACE(kadar);
    // Kadrovi takes a number of frames, not a target, so the current count is subtracted. The rows
    // must rise: the first ends at 123 + 1800 = 1923, and the 2078 frames from there to 4001 also
    // satisfy the pace for the next row's first attempt.
    Kadrovi(static_cast<long>(kadar - engine_.time().frameCount()));
    domacin_->Uzmi();
    Posalji("Komunikacija", "Reklame", std::string("KrajIgre"));
    EXPECT_FALSE(domacin_->Uzmi().empty());
    Kadrovi(1799);
    Posalji("Komunikacija", "Reklame", std::string("KrajIgre"));
    EXPECT_TRUE(domacin_->Uzmi().empty());
    // The refusal one frame earlier must not restart the wait, or this attempt would come one
    // frame after it and be refused as well.
    Kadrovi(1);
    Posalji("Komunikacija", "Reklame", std::string("KrajIgre"));
    EXPECT_FALSE(domacin_->Uzmi().empty());
  }
}

TEST_F(KomunikacijaTest, AReadyNativeAdShowsInsteadOfAskingTheHostAndStillUsesThePace) {
  KomunikacijaMT& m = Most();
  engine::GameObject& view = scene().Create("Native", nullptr, false);
  // Both the view and the loaded flag are set; showing the view uses the flag up, so one loaded ad
  // is shown once.
  m.nativeInterstitialObject = &view;
  m.unifiedNativeAdFullyLoaded = true;
  domacin_->Uzmi();
  Posalji("Komunikacija", "Reklame", std::string("Pocetak"));
  EXPECT_TRUE(view.activeSelf());
  EXPECT_FALSE(m.unifiedNativeAdFullyLoaded);
  EXPECT_TRUE(domacin_->Uzmi().empty());
  // Back closes the native view itself; with none up the host is asked.
  Posalji("Komunikacija", "SkloniChartboost", std::string(""));
  EXPECT_FALSE(view.activeSelf());
  EXPECT_TRUE(domacin_->Uzmi().empty());
  Posalji("Komunikacija", "SkloniChartboost", std::string(""));
  EXPECT_EQ(domacin_->Uzmi(), (Zahtevi{{"SkloniChartboost", "aaa"}}));
  // One second after the native ad a host ad is still refused, so showing the native view has set
  // the pace time as a host ad would.
  Kadrovi(60);
  Posalji("Komunikacija", "Reklame", std::string("KrajIgre"));
  EXPECT_TRUE(domacin_->Uzmi().empty());
}

TEST_F(KomunikacijaTest, ReturnsAfterFiveToTenMinutesAwayCountForSignInPrompting) {
  // The window is open at 300 s and closed at 600 s: 301 and 600 count, 300 and 601 don't.
  const struct {
    std::chrono::seconds odsutan;
    bool broji;
  } slucajevi[] = {{300s, false}, {301s, true}, {600s, true}, {601s, false}, {10s, false}};
  Most();
  // The first return after start never counts, whatever the time away.
  engine_.ApplicationPause(true);
  // 400 s lies inside the window, so only the first-return rule can keep the count at 0.
  engine_.time().AdvanceWallClock(400);
  engine_.ApplicationPause(false);
  EXPECT_EQ(prefs().GetInt(kljuc::kSesijaGplay, 0), 0);
  EXPECT_FALSE(KomunikacijaMT::prviPut);
  for (auto s : slucajevi) {
    SCOPED_TRACE(s.odsutan.count());
    // The count is put back to 7 for each row, so a return that counts reads 8 and one that
    // doesn't reads 7, whatever the rows before did.
    prefs().SetInt(kljuc::kSesijaGplay, 7);
    engine_.ApplicationPause(true);
    engine_.time().AdvanceWallClock(static_cast<double>(s.odsutan.count()));
    engine_.ApplicationPause(false);
    EXPECT_EQ(prefs().GetInt(kljuc::kSesijaGplay, 0), s.broji ? 8 : 7);
  }
}

TEST_F(KomunikacijaTest, OnlyTheReturnThatBringsTheCountToThreeAsksForSignIn) {
  Most();
  // Uses up the return that never counts; otherwise the first row would be ignored and prove
  // nothing.
  engine_.ApplicationPause(false);  // the first return
  Poslato();
  for (int posle : {1, 2, 3, 4, 51}) {
    SCOPED_TRACE(posle);
    // Storing one less lets the return itself bring the count to the row's value. For 3 the count
    // goes from 2 to 3 and sign-in is asked for; 4 and 51 show that the test is equality, not a
    // minimum or a repeating step.
    prefs().SetInt(kljuc::kSesijaGplay, posle - 1);
    engine_.ApplicationPause(true);
    // 360 s falls inside the five-to-ten-minute window, so each of these returns counts.
    engine_.time().AdvanceWallClock(6 * 60);
    engine_.ApplicationPause(false);
    EXPECT_EQ(Poslata({"GooglePlay", "LogujSe", {}}), posle == 3);
  }
}

TEST_F(KomunikacijaTest, APausePlansAReminderOnlyWithNotificationsOn) {
  Most();
  for (bool on : {true, false}) {
    // The switch is changed after start-up, so the pause has to look at the present state and not
    // at a value read when the bridge started.
    StanjeSettinga::notifications = on;
    Poslato();
    engine_.ApplicationPause(true);
    EXPECT_EQ(Poslata({"XMLParser", "ZakaziNotifikaciju", {}}), on);
  }
}

TEST_F(KomunikacijaTest, TheHostsAnswerOpensTheReviveScreenOnlyForExactlyIma) {
  Most();
  // The match is exact in case and length: "Ima" and "ima " with a trailing space both lead to the
  // end screen, as an empty answer does. In either case the finish dialog is taken down before a
  // screen is opened.
  const struct {
    const char* odgovor;
    const char* ekran;
  } slucajevi[] = {{"ima", "UpaliReviveEkran"},
                   {"Ima", "UpaliKrajEkran"},
                   {"", "UpaliKrajEkran"},
                   {"ima ", "UpaliKrajEkran"},
                   {"nema", "UpaliKrajEkran"}};
  for (auto s : slucajevi) {
    SCOPED_TRACE(s.odgovor);
    Poslato();
    Posalji("Komunikacija", "ProverioReklame", std::string(s.odgovor));
    EXPECT_EQ(Poslato(true), (std::vector<Poruka>{{"ScreenshotKontroler", "SkloniFinishDialog", {}},
                                                  {"KontrolaProtokaKrozEkrane", s.ekran, {}}}));
  }
}

TEST_F(KomunikacijaTest, EveryWatchedVideoRevivesAndTheFifthEarnsTheAchievement) {
  Most();
  domacin_->Uzmi();
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    Poslato();
    Posalji("Komunikacija", "OdgledaoCeoVideo", std::string(""));
    std::vector<Poruka> ocekivano;
    // Equality again: the sixth video revives and is counted but doesn't send the achievement a
    // second time. When it is sent, it goes ahead of the two revive messages.
    if (n == 5) ocekivano.push_back({"GooglePlay", "Dostigao5Rewind", {}});
    ocekivano.push_back({"ScreenshotKontroler", "SkloniFinishDialog", {}});
    ocekivano.push_back({"KontrolaProtokaKrozEkrane", "Ozivi", {}});
    EXPECT_EQ(Poslato(true), ocekivano);
    EXPECT_EQ(domacin_->Uzmi(), (Zahtevi{{"LogujDogadjaj", "oziveo"}}));
    EXPECT_EQ(prefs().GetInt(kljuc::kBrojRewind, 0), n);
  }
}

// Adding one to INT_MAX overflows a signed int, which C++ leaves undefined, so each counter has to
// stop there. All three are tried, by a video, an invite and a return after 360 s, which would
// otherwise count.
TEST_F(KomunikacijaTest, CountsAtTheLargestIntStayThere) {
  Most();
  engine_.ApplicationPause(false);  // the first return counts nothing
  for (std::string_view k : {kljuc::kBrojRewind, kljuc::kBrojInvite, kljuc::kSesijaGplay})
    prefs().SetInt(k, INT_MAX);
  Posalji("Komunikacija", "OdgledaoCeoVideo", std::string(""));
  Posalji("Komunikacija", "PoslaoInvite", std::string(""));
  engine_.ApplicationPause(true);
  engine_.time().AdvanceWallClock(6 * 60);
  engine_.ApplicationPause(false);
  for (std::string_view k : {kljuc::kBrojRewind, kljuc::kBrojInvite, kljuc::kSesijaGplay}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(prefs().GetInt(k, 0), INT_MAX);
  }
}

TEST_F(KomunikacijaTest, TheFifthInviteEarnsTheRewardAndTheShopIsRefreshedWhenItIsUp) {
  Most();
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    // The shop exists only during the fifth round, so the other rounds also show that no refresh
    // is sent when there is no shop.
    engine::GameObject* shop = n == 5 ? &scene().Create("ShopZaCoinsEkran") : nullptr;
    Poslato();
    Posalji("Komunikacija", "PoslaoInvite", std::string(""));
    EXPECT_EQ(prefs().GetInt(kljuc::kBrojInvite, 0), n);
    // The reward key appears with the fifth invite and is still there after the sixth.
    EXPECT_EQ(prefs().HasKey(kljuc::kInvite), n >= 5);
    std::vector<Poruka> ocekivano;
    if (shop) ocekivano.push_back({"ShopZaCoinsEkran", "PodesiDugmicePosleProvere", {}});
    // The reward dialog is asked for after every invite, not only the fifth; the refresh, if there
    // is one, comes before it.
    ocekivano.push_back(
        {"KontrolaProtokaKrozEkrane", "UpaliRewardDijalog", std::string("fbinvite")});
    EXPECT_EQ(Poslato(true), ocekivano);
    // Removed, with a frame run after it, so the sixth round finds no shop.
    if (shop) scene().Destroy(shop);
    Kadrovi();
  }
}

TEST_F(KomunikacijaTest, InstalledAppsAreKeptByTheirExactNames) {
  Most();
  const struct {
    const char* ime;
    // The stored key can't be built from the app's name: "vkontakte" is kept as ImaVK. A key given
    // as a name, like the last row's "ImaVK", is not accepted either.
    const char* kljuc;  // null: no key changes
  } slucajevi[] = {{"Facebook", "ImaFacebook"},
                   {"Twitter", "ImaTwitter"},
                   {"vkontakte", "ImaVK"},
                   {"youtube", "ImaYoutube"},
                   {"instagram", "ImaInstagram"},
                   {"facebook", nullptr},
                   {"Instagram", nullptr},
                   {"", nullptr},
                   {"ImaVK", nullptr}};
  for (auto s : slucajevi) {
    SCOPED_TRACE(s.ime);
    // Clears the keys written at start-up too, so the sizes below count app keys alone.
    prefs().DeleteAll();
    Posalji("Komunikacija", "PodesavamAkoImaInstalirane", std::string(s.ime));
    auto sve = prefs().All();
    if (s.kljuc) {
      EXPECT_EQ(sve.size(), 1u);
      EXPECT_EQ(prefs().GetString(s.kljuc), "sadsad");
    } else {
      EXPECT_TRUE(sve.empty());
    }
    // Stores all five keys first, so a known name leaves 5 - 1 = 4 and an unknown one leaves 5.
    // This shows that exactly the named key is removed.
    Posalji("Komunikacija", "UkljuciSve", std::string(""));
    Posalji("Komunikacija", "PodesavamAkoNemaInstalirane", std::string(s.ime));
    EXPECT_EQ(prefs().All().size(), s.kljuc ? 4u : 5u);
    if (s.kljuc) {
      EXPECT_FALSE(prefs().HasKey(s.kljuc));
    }
  }
}

TEST_F(KomunikacijaTest, EachHandlerIssuesItsRequests) {
  Most();
  const struct {
    const char* handler;
    engine::MessageArg arg;
    // An empty list is an expectation too: that handler accepts its message but must ask nothing
    // of the host.
    Zahtevi zahtevi;
  } slucajevi[] = {
      {"PustiVideoReklame", {}, {{"OnemoguciResume", "aaa"}, {"PustiVideoReklame", "aaaa"}}},
      {"Vibriraj", {}, {{"Vibriraj", ""}}},
      {"VibrirajGameOver", {}, {{"VibrirajGameOver", ""}}},
      {"LogujDogadjaj", std::string("PokreceTemu2"), {{"LogujDogadjaj", "PokreceTemu2"}}},
      {"LogujDogadjajFB", std::string("x"), {}},
      {"RazneFunkcije",
       std::string("MoreGames"),
       {{"OnemoguciResume", "aaa"}, {"RazneFunkcije", "MoreGames"}}},
      {"OnemoguciResume", {}, {{"OnemoguciResume", "aaa"}}},
      {"ShareSlikeDefault", std::string(""), {{"ShareSlikeDefault", ""}}},
      {"ShareSlikeFB", std::string("/p.png"), {{"ShareSlikeFB", "/p.png"}}},
      {"ShareSlikeTW", std::string(""), {}},
      {"SkloniChartboost", std::string("x"), {{"SkloniChartboost", "aaa"}}},
      {"ProveriCene", std::string("x"), {}},
      {"OglasJeSaVelikuSliku", std::string("x"), {}},
      {"UcitanNativeAdZaInterstitial", std::string("ima"), {}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.handler);
    // Drops the requests of the start-up or the previous row, since the comparison below is
    // against the full list.
    domacin_->Uzmi();
    Posalji("Komunikacija", s.handler, s.arg);
    EXPECT_EQ(domacin_->Uzmi(), s.zahtevi);
  }
  KomunikacijaMT& m = *KomunikacijaMT::instance;
  // Tvitni sends the current language as its argument, so the language is set before the call.
  StanjeJezika::jezik = "Nemacki";
  m.ProveriInstaliraneAplikacije();
  m.ProveravajVideoReklame();
  m.Tvitni();
  EXPECT_EQ(domacin_->Uzmi(), (Zahtevi{{"ProveriInstaliraneAplikacije", "aa"},
                                       {"ProveravajVideoReklame", "aa"},
                                       {"Tvitni", "Nemacki"}}));
  EXPECT_TRUE(m.RegisterForDialog1());
  EXPECT_TRUE(m.RegisterForDialog2());
}

TEST_F(KomunikacijaTest, VibrationGoesToTheDesktopsVibratorOnlyWhileVibrationIsOn) {
  struct Vibrator : engine::Vibrator {
    void Vibrate(int ms) override { trajanja.push_back(ms); }
    std::vector<int> trajanja;
  };
  auto v = std::make_unique<Vibrator>();
  // The service takes ownership in the move below, so this plain pointer is the only way left to
  // read the recorded durations.
  Vibrator* vibrator = v.get();
  engine_.services().SetVibrator(std::move(v));
  Most();
  Posalji("Komunikacija", "Vibriraj");
  Posalji("Komunikacija", "VibrirajGameOver");
  ASSERT_EQ(vibrator->trajanja.size(), 2u);
  // A game's end is felt longer than a turn.
  EXPECT_LT(vibrator->trajanja[0], vibrator->trajanja[1]);
  // Changed while the bridge is running, so the switch must be looked at for each message. When it
  // is off, neither the host nor the vibrator may hear of it.
  StanjeSettinga::vibration = false;
  domacin_->Uzmi();
  Posalji("Komunikacija", "Vibriraj");
  Posalji("Komunikacija", "VibrirajGameOver");
  EXPECT_TRUE(domacin_->Uzmi().empty());
  EXPECT_EQ(vibrator->trajanja.size(), 2u);
}

TEST_F(KomunikacijaTest, StartUpWithNotificationsOffWithdrawsPlannedReminders) {
  // Without this mark the start would count as a first run and store 1 over the 2 below, turning
  // notifications on.
  prefs().SetString(kljuc::kPokrenuoNekad, "aaa");
  prefs().SetInt(kljuc::kNotifikacijeOn, 2);
  Most();
  EXPECT_EQ(domacin_->Uzmi(), (Zahtevi{{"BrisiSveNotifikacije", "aaa"}}));
}

TEST_F(KomunikacijaTest, AVideoSilencesTheGameOnlyWhenItsSoundIsOn) {
  Most();
  for (bool zvuk : {true, false}) {
    SCOPED_TRACE(zvuk);
    // Sound and volume are set as a matching pair. With sound off, the end of the video must leave
    // the volume at 0; always going back to 1 would unmute a player who chose silence.
    StanjeSettinga::sound = zvuk;
    engine_.audio().SetVolume(zvuk ? 1 : 0);
    Posalji("Komunikacija", "PustioVideoReklame", std::string(""));
    EXPECT_EQ(engine_.audio().volume(), 0);
    Posalji("Komunikacija", "ZavrsioVideoReklame", std::string(""));
    EXPECT_EQ(engine_.audio().volume(), zvuk ? 1 : 0);
  }
}

TEST_F(KomunikacijaTest, TheNativeAdsContentAndTheShopsVideoFlagComeFromCallbacks) {
  Most();
  // Each callback brings one text, kept in a static field of the bridge, where the native view
  // finds its title when it opens and its AdChoices address when clicked.
  Posalji("Komunikacija", "PodesiAdTitleInterstitial", std::string("Naslov"));
  Posalji("Komunikacija", "PodesiDescriptionInterstitial", std::string("Opis"));
  Posalji("Komunikacija", "PodesiCallToActionInterstitial", std::string("Play"));
  Posalji("Komunikacija", "PodesiAdChoiceUrlInterstitial", std::string("https://a.example/"));
  EXPECT_EQ(KomunikacijaMT::adtitleFaceInterstitial, "Naslov");
  EXPECT_EQ(KomunikacijaMT::adDescriptionInterstitial, "Opis");
  EXPECT_EQ(KomunikacijaMT::adCalltoActionFaceInterstitial, "Play");
  EXPECT_EQ(KomunikacijaMT::adAdChoiceUrlInterstitial, "https://a.example/");
  EXPECT_FALSE(KomunikacijaMT::imaVideoReklame);
  Posalji("Komunikacija", "ProverioVideoReklameShop", std::string("nema"));
  EXPECT_TRUE(KomunikacijaMT::imaVideoReklame);
  EXPECT_EQ(LinijaLoga("proverio videoShop: nema"), 1);
}

}  // namespace
}  // namespace usluge_test
