// The games service as the game uses it, against the desktop's local service:
// when sign-in is offered, success, failure and the polling after it,
// achievements and scores, and the service's screens.

#include <climits>

#include "common/kljucevi.h"
#include "services/gplay_skripta_mt.h"
#include "services/konfiguracija.h"
#include "services/stand_ins/lokalne_igre.h"
#include "usluge_pomoc.h"

namespace usluge_test {
namespace {

// Runs GPlaySkriptaMT against LokalneIgre, with the preferences as the state they share: the start
// counter, the remembered sign-in, the tail count and the stored leaderboards. A test first sets
// the preferences it needs and the way sign-in behaves, because GPlay() runs the component's
// start, which already reads them. After that it sends handler messages to "GooglePlay" by name
// and checks the service, the preferences, the log and the messages sent on. Poslato and the log
// are drained just before the step under test, so that earlier traffic does not count.
class GPlayTest : public UslugeTest {
 protected:
  GPlayTest() {
    auto igre = std::make_unique<LokalneIgre>(
        prefs(), [this] { return engine_.time().Now(); }, "tester");
    // The engine takes ownership on the next line, so the plain pointer is kept first. It is good
    // only while this service stays installed; the last test replaces it and does not use igre_.
    igre_ = igre.get();
    engine_.services().SetGamesService(std::move(igre));
  }

  // "GooglePlay" started, with the local service ticking beside it.
  GPlaySkriptaMT& GPlay() {
    auto& g = scene().Create("GooglePlay").Add<GPlaySkriptaMT>();
    scene().Create("Pumpa").Add<Pumpa>(igre_);
    Kadrovi();
    return g;
  }
  // Chooses how the local service answers: 0 signs in at once, 1 fails, and 2 reports a failure at
  // first but is signed in a little later.
  void NacinPrijave(int n) { prefs().SetInt("LokalnaPrijava", n); }
  std::vector<std::string> Settingsu() {
    std::vector<std::string> r;
    // Takes all waiting messages and keeps only those to the settings screen; the others are gone
    // for later checks.
    for (auto& p : Poslato()) {
      if (p.kome == "SettingsEkran") r.push_back(std::get<std::string>(p.arg));
    }
    return r;
  }

  struct Pumpa : engine::Component {
    explicit Pumpa(LokalneIgre* i) : igre(i) {}
    void Update() override { igre->Tick(time().time()); }
    LokalneIgre* igre;
  };

  LokalneIgre* igre_ = nullptr;
};

TEST_F(GPlayTest, TheFirstStartEverOffersSignInAndSuccessStopsThePrompting) {
  GPlaySkriptaMT& g = GPlay();
  EXPECT_TRUE(igre_->SignedIn());
  // A successful sign-in callback writes 50 over the counter, whatever the number of starts was.
  EXPECT_EQ(prefs().GetInt(kljuc::kSesijaGplay, 0), 50);
  EXPECT_EQ(prefs().GetString(kljuc::kLogovanSaGoogle), "aaa");
  EXPECT_FALSE(GPlaySkriptaMT::prviPut);
  (void)g;
}

TEST_F(GPlayTest, ALaterStartCountsOnceAndDoesNotOfferSignIn) {
  // Any count above zero means this is not the first start, so no sign-in is offered and the start
  // only raises 1 to 2.
  prefs().SetInt(kljuc::kSesijaGplay, 1);
  NacinPrijave(1);
  GPlay();
  EXPECT_FALSE(igre_->SignedIn());
  EXPECT_EQ(prefs().GetInt(kljuc::kSesijaGplay, 0), 2);
  // A reload in the same process counts nothing more.
  scene().Create("GooglePlay2").Add<GPlaySkriptaMT>();
  Kadrovi();
  EXPECT_EQ(prefs().GetInt(kljuc::kSesijaGplay, 0), 2);
}

TEST_F(GPlayTest, AStoredSignInMakesEveryStartSignInAgain) {
  prefs().SetInt(kljuc::kSesijaGplay, 9);
  // The remembered "aaa" brings the sign-in about although the counter is at 9; its success then
  // sets 50 instead of leaving 10.
  prefs().SetString(kljuc::kLogovanSaGoogle, "aaa");
  GPlay();
  EXPECT_TRUE(igre_->SignedIn());
  EXPECT_EQ(prefs().GetInt(kljuc::kSesijaGplay, 0), 50);
}

TEST_F(GPlayTest, AFailedSignInIsPolledTenTimesHalfASecondApart) {
  prefs().SetInt(kljuc::kSesijaGplay, 1);
  NacinPrijave(1);
  GPlay();
  // Created only after the start, so that the screen receives just the reports of the sign-in
  // below.
  scene().Create("SettingsEkran");
  Poslato();
  engine::Log::Drain();
  Posalji("GooglePlay", "LogujSe");
  EXPECT_EQ(LinijaLoga("greska u logovanju"), 1);
  // Ten checks half a second apart take 5 s. The extra second would reveal an eleventh.
  Sekunde(6);
  // One report of the failure, then one per check.
  EXPECT_EQ(Settingsu(), std::vector<std::string>(11, "nijelogovan"));
  EXPECT_FALSE(prefs().HasKey(kljuc::kLogovanSaGoogle));
  // The 2 comes from the start alone; neither the failed sign-in nor its checks touch the counter.
  EXPECT_EQ(prefs().GetInt(kljuc::kSesijaGplay, 0), 2);
}

TEST_F(GPlayTest, APollFindsASignInThatFinishedLate) {
  prefs().SetInt(kljuc::kSesijaGplay, 1);
  NacinPrijave(2);
  GPlay();
  scene().Create("SettingsEkran");
  Poslato();
  Posalji("GooglePlay", "LogujSe");
  EXPECT_FALSE(igre_->SignedIn());
  // Time for up to six checks, enough for one of them to find the service signed in.
  Sekunde(3);
  EXPECT_TRUE(igre_->SignedIn());
  EXPECT_EQ(prefs().GetString(kljuc::kLogovanSaGoogle), "aaa");
  // The late success skips the counter: only the callback's success sets 50.
  EXPECT_EQ(prefs().GetInt(kljuc::kSesijaGplay, 0), 2);
  auto s = Settingsu();
  ASSERT_GE(s.size(), 3u);
  EXPECT_EQ(s.back(), "logovan");
  EXPECT_EQ(s.front(), "nijelogovan");
}

TEST_F(GPlayTest, ASignInTellsTheBridgeAndTheSettingsScreenInItsOrder) {
  GPlay();
  scene().Create("Komunikacija");
  scene().Create("SettingsEkran");
  const std::vector<Poruka> vec = {{"Komunikacija", "OnemoguciResume", {}},
                                   {"SettingsEkran", "ProverioGoogle", std::string("logovan")},
                                   {"Komunikacija", "OnemoguciResume", {}},
                                   {"SettingsEkran", "ProverioGoogle", std::string("logovan")}};
  Poslato();
  Posalji("GooglePlay", "LogujSe");
  EXPECT_EQ(Poslato(true), vec);
  // Signed out, the service's success callback does not tell the bridge again.
  Posalji("GooglePlay", "IzlogujSe");
  // Drops whatever signing out sent, so the list below holds the new sign-in only.
  Poslato();
  engine::Log::Drain();
  Posalji("GooglePlay", "LogujSe");
  const std::vector<Poruka> novi = {{"Komunikacija", "OnemoguciResume", {}},
                                    {"SettingsEkran", "ProverioGoogle", std::string("logovan")},
                                    {"SettingsEkran", "ProverioGoogle", std::string("logovan")}};
  EXPECT_EQ(Poslato(true), novi);
  EXPECT_EQ(LinijaLoga("logovao se"), 1);
}

TEST_F(GPlayTest, SigningOutAndBackInWithinOneRun) {
  GPlay();
  Posalji("GooglePlay", "IzlogujSe");
  EXPECT_FALSE(igre_->SignedIn());
  // Signing out also forgets the remembered sign-in, otherwise the next start would sign in again.
  EXPECT_FALSE(prefs().HasKey(kljuc::kLogovanSaGoogle));
  scene().Create("SettingsEkran");
  Poslato();
  Posalji("GooglePlay", "ProveriSignIn");
  EXPECT_EQ(Settingsu(), std::vector<std::string>{"nijelogovan"});
  Posalji("GooglePlay", "LogujSe");
  EXPECT_TRUE(igre_->SignedIn());
  EXPECT_EQ(prefs().GetString(kljuc::kLogovanSaGoogle), "aaa");
  Posalji("GooglePlay", "ProveriSignIn");
  // LogujSe has sent reports of its own by now, so only the last one, the answer to ProveriSignIn,
  // is compared.
  EXPECT_EQ(Settingsu().back(), "logovan");
}

TEST_F(GPlayTest, AchievementsReportedWhileSignedOutAreDropped) {
  GPlay();
  Posalji("GooglePlay", "IzlogujSe");
  Posalji("GooglePlay", "DostigaoVelicinu10");
  Posalji("GooglePlay", "LogujSe");
  // The achievement reported while signed out is not kept and sent later: signing in again leaves
  // the list empty.
  EXPECT_TRUE(igre_->Dostignuca().empty());
  const char* handleri[] = {"DostigaoVelicinu10", "DostigaoVelicinu20", "DostigaoVelicinu30",
                            "Dostigao5Rewind",    "DostigaoSteroids",   "DostigaoEarn300"};
  // Index 5 is left out because it belongs to the tail-eating count, which has its own test. The
  // sixth handler therefore unlocks entry 6.
  const int indeksi[] = {0, 1, 2, 3, 4, 6};
  for (size_t i = 0; i < std::size(handleri); ++i) {
    SCOPED_TRACE(handleri[i]);
    Posalji("GooglePlay", handleri[i]);
    EXPECT_TRUE(igre_->Otkljucano(std::string(konfiguracija::kAchIDs[indeksi[i]])));
  }
  EXPECT_EQ(igre_->Dostignuca().size(), 6u);
}

TEST_F(GPlayTest, TheFiftiethTailEatingGameUnlocksItsAchievement) {
  GPlay();
  const std::string rep(konfiguracija::kAchIDs[5]);
  // The first message makes 49 and unlocks nothing, the second makes 50 and does.
  prefs().SetInt(kljuc::kBrojRep, 48);
  Posalji("GooglePlay", "PojeoJeRep");
  EXPECT_FALSE(igre_->Otkljucano(rep));
  Posalji("GooglePlay", "PojeoJeRep");
  EXPECT_TRUE(igre_->Otkljucano(rep));
  engine::Log::Drain();
  Posalji("GooglePlay", "PojeoJeRep");
  // The 51st game asks for the unlock again, so the condition is fifty or more, not exactly fifty.
  EXPECT_EQ(LinijaLoga("otkljucava ach 5"), 1);
  EXPECT_EQ(prefs().GetInt(kljuc::kBrojRep, 0), 51);
}

TEST_F(GPlayTest, CountsAtTheLargestIntStayThere) {
  prefs().SetInt(kljuc::kSesijaGplay, INT_MAX);
  prefs().SetInt(kljuc::kBrojRep, INT_MAX);
  // Keeps a successful sign-in from writing 50 over the counter. Adding one to INT_MAX would
  // overflow, so both counts have to stop there.
  NacinPrijave(1);
  GPlay();
  EXPECT_EQ(prefs().GetInt(kljuc::kSesijaGplay, 0), INT_MAX);
  Posalji("GooglePlay", "PojeoJeRep");
  EXPECT_EQ(prefs().GetInt(kljuc::kBrojRep, 0), INT_MAX);
}

TEST_F(GPlayTest, AScoreGoesToTheLeaderboardOfItsThemeAndNowhereForOtherIndices) {
  GPlay();
  const struct {
    int tema;
    int skor;
  } slucajevi[] = {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 50}, {-1, 60}};
  for (auto s : slucajevi) {
    // PosaljiSkor takes no argument: it reads the theme and the score from these statics, which
    // must be set before the message goes out.
    StanjePocetnogEkrana::temaBroj = s.tema;
    StanjeKomunikacije::trenutanSkor = s.skor;
    Posalji("GooglePlay", "PosaljiSkor");
  }
  for (int t = 0; t < 4; ++t) {
    auto tabela = igre_->Tabela(std::string(konfiguracija::kLeaderBoardIds[t]));
    ASSERT_EQ(tabela.size(), 1u) << t;
    // Theme t was given 10 * (t + 1), for example 30 for theme 2, so a score sent to the wrong
    // table shows up here.
    EXPECT_EQ(tabela[0].skor, 10 * (t + 1));
    EXPECT_EQ(tabela[0].igrac, "tester");
  }
  auto svi = prefs().All();
  int tabela = 0;
  // Counts the stored tables by key prefix. Themes -1 and 4 must not have made a fifth.
  for (auto& [k, v] : svi) tabela += k.rfind("LokalnaTabela.", 0) == 0;
  EXPECT_EQ(tabela, 4);
}

TEST_F(GPlayTest, ALeaderboardKeepsTheTenBestBestFirstAndDropsScoresWhileSignedOut) {
  GPlay();
  StanjePocetnogEkrana::temaBroj = 2;
  // Twelve scores for ten places, so 1 and 2 fall out. The 1000 sent after signing out would come
  // first if it were taken.
  for (int skor : {5, 50, 7, 12, 3, 90, 1, 44, 6, 8, 9, 2}) {
    StanjeKomunikacije::trenutanSkor = skor;
    Posalji("GooglePlay", "PosaljiSkor");
  }
  Posalji("GooglePlay", "IzlogujSe");
  StanjeKomunikacije::trenutanSkor = 1000;
  Posalji("GooglePlay", "PosaljiSkor");
  std::vector<long long> skorovi;
  for (auto& e : igre_->Tabela(std::string(konfiguracija::kLeaderBoardIds[2]))) {
    skorovi.push_back(e.skor);
    // A date has the form "2020-01-01 10:00", which is 16 characters.
    EXPECT_EQ(e.datum.size(), 16u);
  }
  EXPECT_EQ(skorovi, (std::vector<long long>{90, 50, 44, 12, 9, 8, 7, 6, 5, 3}));
}

TEST_F(GPlayTest, ADamagedStoredLeaderboardKeepsItsReadableEntries) {
  const std::string kljucTabele = "LokalnaTabela." + std::string(konfiguracija::kLeaderBoardIds[0]);
  // One entry per line, as score|date|player. The line without separators, the one with an empty
  // score and the one with "7x" as its score are skipped, and the entries around them survive in
  // their order.
  prefs().SetString(kljucTabele,
                    "12|2020-01-01 10:00|ana\ngarbage\n|x|y\n7x|d|p\n5|2020-01-02 11:00|bo");
  auto t = igre_->Tabela(std::string(konfiguracija::kLeaderBoardIds[0]));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], (LokalneIgre::Rezultat{12, "2020-01-01 10:00", "ana"}));
  EXPECT_EQ(t[1].igrac, "bo");
}

TEST_F(GPlayTest, ScreensOpenAfterASignInAndOnlyALeaderboardSignInIsRemembered) {
  NacinPrijave(1);
  prefs().SetInt(kljuc::kSesijaGplay, 3);
  GPlay();
  // The mode is looked up at each sign-in, so changing it now makes the next one succeed although
  // the component started under the failing mode.
  NacinPrijave(0);
  Posalji("GooglePlay", "PrikaziAchivmente");
  EXPECT_TRUE(igre_->SignedIn());
  EXPECT_EQ(prefs().GetInt(kljuc::kSesijaGplay, 0), 50);
  // A sign-in made for the achievements sets the counter but is not remembered, so by itself it
  // does not make later starts sign in.
  EXPECT_FALSE(prefs().HasKey(kljuc::kLogovanSaGoogle));
  auto e = igre_->UzmiEkran();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->vrsta, LokalneIgre::Ekran::Vrsta::Dostignuca);

  Posalji("GooglePlay", "IzlogujSe");
  StanjePocetnogEkrana::temaBroj = 3;
  Posalji("GooglePlay", "PrikaziLeaderboardZaTemu");
  EXPECT_EQ(prefs().GetString(kljuc::kLogovanSaGoogle), "aaa");
  e = igre_->UzmiEkran();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->vrsta, LokalneIgre::Ekran::Vrsta::Tabela);
  EXPECT_EQ(e->tabela, konfiguracija::kLeaderBoardIds[3]);

  // A failed sign-in opens nothing.
  Posalji("GooglePlay", "IzlogujSe");
  NacinPrijave(1);
  Posalji("GooglePlay", "ShowAllLeaderboards");
  // The leaderboard screen was already taken above, so anything found here would have been opened
  // by the failed attempt.
  EXPECT_FALSE(igre_->UzmiEkran());
}

TEST_F(GPlayTest, ASignInAnsweredAfterTheComponentIsGoneChangesNothing) {
  // A service that answers later than it was asked.
  struct Kasni : engine::GamesService {
    void SignIn(std::function<void(bool)> done) override { cekaj = std::move(done); }
    std::function<void(bool)> cekaj;
  };
  auto k = std::make_unique<Kasni>();
  Kasni* kasni = k.get();
  engine_.services().SetGamesService(std::move(k));
  auto& g = scene().Create("GooglePlay").Add<GPlaySkriptaMT>();
  Kadrovi();
  // With no counter stored this is a first start, so the component has asked to sign in and its
  // callback is now waiting.
  ASSERT_TRUE(kasni->cekaj);
  scene().Destroy(&g.gameObject());
  // Running frames completes the destruction, so the answer below really comes after the component
  // is gone.
  Kadrovi();
  // Clears the count written by the start, so any write by the late callback would show.
  prefs().DeleteKey(kljuc::kSesijaGplay);
  // The service still holds the callback after its component has gone, so the callback must notice
  // that and leave both the component and the preferences alone.
  kasni->cekaj(true);
  EXPECT_FALSE(prefs().HasKey(kljuc::kSesijaGplay));
  EXPECT_FALSE(prefs().HasKey(kljuc::kLogovanSaGoogle));
}

}  // namespace
}  // namespace usluge_test
