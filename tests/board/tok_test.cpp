// The play lifecycle: the countdown and its display, pause requests, the
// pause button during a countdown, resume, the rewind and the revive.
#include "board/upravljanje_kontrola.h"
#include "tabla_pomoc.h"

namespace tabla_test {
namespace {

using S = SmerKretanja;
using engine::Key;

// The fixture builds a 20 by 10 board and lets it start, so each test begins with the first
// countdown already running. The table tests call SetUp again for each row to get a fresh board.
class TokTest : public TablaTest {
 protected:
  void SetUp() override {
    Napravi(20, 10);
    Pokreni();
  }
  bool Prikazano() const { return odbrojavanje->activeSelf(); }
  // Counts steps by the head's column, which starts at 10, so the result holds only while the
  // snake moves right and stays clear of the edge.
  int KorakaOdPocetka() const { return tabla->pozicijaGlaveX - 10; }
  // Holds the key for one frame and releases it for another, so a call costs two frames that tests
  // counting frames must allow for.
  void PritisniBack() {
    Taster(Key::Back, true);
    Kadrovi(1);
    Taster(Key::Back, false);
    Kadrovi(1);
  }
};

TEST_F(TokTest, CountdownShowsThreeTwoOneThenTheFirstStepRuns) {
  EXPECT_TRUE(Prikazano());
  EXPECT_FALSE(tabla->mozeOdbrojavanje);
  auto& brojevi = odbrojavanje->Get<Odbrojavanje>()->brojevi;
  EXPECT_TRUE(brojevi[0]->activeSelf());
  // Each digit gets 26 frames, and three of them make up the 78 frames of the countdown.
  Kadrovi(26);
  EXPECT_TRUE(brojevi[1]->activeSelf());
  Kadrovi(26);
  EXPECT_TRUE(brojevi[2]->activeSelf());
  EXPECT_FALSE(brojevi[0]->activeSelf());
  // The countdown started in the first frame; 1.3 s is 78 frames later.
  Kadrovi(25);
  EXPECT_EQ(KorakaOdPocetka(), 0);
  EXPECT_TRUE(Prikazano());
  Kadrovi(1);
  EXPECT_EQ(KorakaOdPocetka(), 1);
  EXPECT_TRUE(tabla->poceoIgru);
  EXPECT_TRUE(tabla->mozeOdbrojavanje);
  EXPECT_FALSE(Prikazano());  // the display hid itself
  EXPECT_TRUE(KorakZakazan());
}

TEST_F(TokTest, BackDuringTheCountdownPausesUntilResumeStartsAFreshOne) {
  // Stops partway through the 78 frames, so the pause has a live countdown to cancel.
  Kadrovi(30);
  // Reading the messages also empties the list, so this call drops those from the start and the
  // check below sees just what the key caused.
  Poruke();
  PritisniBack();
  EXPECT_FALSE(Prikazano());
  EXPECT_TRUE(tabla->mozeOdbrojavanje);
  EXPECT_EQ(Za(Poruke(), "KontrolaProtokaKrozEkrane"),
            std::vector<std::string>{"UpaliPauzaDijalog"});
  // Nothing runs while paused, not even an arrow key.
  Taster(Key::Up, true);
  // Longer than the 1.3 s countdown, so one that survived the pause would have made its step by
  // now.
  Sekunde(2);
  Taster(Key::Up, false);
  EXPECT_EQ(KorakaOdPocetka(), 0);
  EXPECT_EQ(tabla->pozicijaGlaveY, 7);
  EXPECT_FALSE(KorakZakazan());

  eng->scene().SendByName("KontrolaMatrice", "NastaviIzPauze");
  EXPECT_TRUE(Prikazano());
  // The step needs the full 78 frames again, not the remainder of the interrupted countdown: none
  // after 77, one after the next.
  Kadrovi(77);
  EXPECT_EQ(KorakaOdPocetka(), 0);
  Kadrovi(1);
  EXPECT_EQ(KorakaOdPocetka(), 1);
}

TEST_F(TokTest, BackIsForTheAdOrSkippedWhileADialogShowsOrAfterTheEnd) {
  const struct {
    const char* ime;
    bool chartboost, dijalog, kraj;
    std::vector<std::string> komunikacija, protok;
  } slucajevi[] = {
      {"ad on screen", true, false, false, {"SkloniChartboost"}, {}},
      {"dialog shown", false, true, false, {}, {}},
      {"game ended", false, false, true, {}, {}},
      {"playing", false, false, false, {}, {"UpaliPauzaDijalog"}},
  };
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    SetUp();
    // The countdown ends after 1.3 s, so by now play runs on the timer and a step is pending for
    // the pause to cancel.
    Sekunde(1.5);
    StanjeKomunikacije::Chartboost = s.chartboost;
    StanjeDijaloga::DijalogPrikazan = s.dijalog;
    tabla->krajIgre = s.kraj;
    Poruke();
    PritisniBack();
    const auto p = Poruke();
    EXPECT_EQ(Za(p, "Komunikacija"), s.komunikacija);
    EXPECT_EQ(Za(p, "KontrolaProtokaKrozEkrane"), s.protok);
    // The pending step must vanish exactly in the row that asks for the pause dialog; the ignored
    // presses leave it scheduled.
    EXPECT_EQ(KorakZakazan(), s.protok.empty());
  }
}

TEST_F(TokTest, ReturningToTheForegroundPausesUnlessEndedOrADialogShows) {
  const struct {
    const char* ime;
    // pauza is the value handed to ApplicationPause, where false means the application has
    // returned; pauzira is whether the board should then pause.
    bool pauza, dijalog, kraj, pauzira;
  } slucajevi[] = {
      {"comes back", false, false, false, true},
      {"goes away", true, false, false, false},
      {"comes back to a dialog", false, true, false, false},
      {"comes back after the end", false, false, true, false},
  };
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    SetUp();
    Sekunde(1.5);
    StanjeDijaloga::DijalogPrikazan = s.dijalog;
    tabla->krajIgre = s.kraj;
    Poruke();
    eng->ApplicationPause(s.pauza);
    EXPECT_EQ(Za(Poruke(), "KontrolaProtokaKrozEkrane").size(), s.pauzira ? 1u : 0u);
    EXPECT_EQ(tabla->pauziran, s.pauzira);
  }
}

TEST_F(TokTest, PauseButtonDuringACountdownLetsItRunItsStep) {
  Sekunde(1.5);  // the first countdown is over
  Poruke();
  PritisniBack();
  eng->scene().SendByName("KontrolaMatrice", "NastaviIzPauze");
  // False here means a countdown is in progress. The later resumes rely on this flag being down to
  // be ignored.
  ASSERT_FALSE(tabla->mozeOdbrojavanje);
  Poruke();
  // More than one step may have run in the first 1.5 s, so the checks below are relative to this
  // count.
  const int pre = KorakaOdPocetka();
  // The pause button while this countdown runs does not cancel it.
  tabla->KlikNa2DObjekat("PauzaDugme");
  EXPECT_EQ(Za(Poruke(), "KontrolaProtokaKrozEkrane"),
            std::vector<std::string>{"UpaliPauzaDijalog"});
  // A resume before it ends starts no second countdown.
  tabla->NastaviIzPauze();
  Kadrovi(10);
  tabla->NastaviIzPauze();
  // 10 + 68 = 78 frames since the resume that started the countdown, so the step arrives on time
  // only if neither later resume restarted it.
  Kadrovi(68);
  EXPECT_EQ(KorakaOdPocetka(), pre + 1);
  EXPECT_TRUE(KorakZakazan());
  EXPECT_TRUE(tabla->mozeOdbrojavanje);
  // Play goes on on the timer.
  Sekunde(0.5);
  EXPECT_GT(KorakaOdPocetka(), pre + 1);
}

// Plays `koraka` free steps to the right, a grace step into the neck, then dies.
void Pogini(TablaTest& t, KontrolaMatriceMT& tabla, int koraka) {
  (void)t;
  for (int i = 0; i < koraka; ++i) tabla.Move();
  // The snake has been moving right, so left points straight back into its neck. The first blocked
  // move only sets naSamrti; the second ends the game.
  tabla.smerKretanja = S::Levo;
  tabla.Move();
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_TRUE(tabla.naSamrti);
  tabla.Move();
  ASSERT_TRUE(tabla.krajIgre);
}

TEST_F(TokTest, RewindPlaysTheLastTwentyBoardsBackAndRevivesAtTheStart) {
  Zaustavi();
  // Taken before any step, as the reference for the oldest snapshots and for the board the rewind
  // must end on.
  const std::vector<int> pocetna = tabla->matriceStanja[0];
  const auto pocetniRep = tabla->tail;
  for (int& c : tabla->matricaPolja) {
    if (c == 71) c = 0;  // no food on the board: the rewind must place one
  }
  tabla->trenutanScore = 15;
  Pogini(*this, *tabla, 5);
  ASSERT_EQ(tabla->matriceStanja.size(), 20u);
  std::vector<std::vector<int>> snimci;
  // Copied out because the revive empties matriceStanja.
  for (size_t i = 0; i < 20; ++i) snimci.push_back(tabla->matriceStanja[i]);
  // Index 0 is the newest board. Entries 6 to 19 still hold the starting position, and 5 is the
  // oldest one that differs from it.
  for (size_t i = 6; i < 20; ++i) EXPECT_EQ(snimci[i], pocetna) << i;
  EXPECT_NE(snimci[5], pocetna);

  // Fixes the next two random draws, which puts the food placed by the rewind at (0, 0).
  slucajni = {0, 0};
  const float brzina = tabla->brzinaZmije;
  tabla->VratiZmiju();
  // The first board shows at once, before any frame has run. Twenty boards at 3 frames each take
  // 60 frames, or 1 s.
  for (size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(tabla->matricaPolja, snimci[i]) << "frame " << i;
    Kadrovi(3);  // 0.05 s per frame of the rewind
  }
  EXPECT_EQ(Kod(0, 0), 71);  // the start position had no food
  // Placing food also shortens the wait between steps by 0.005.
  EXPECT_EQ(tabla->brzinaZmije, brzina - 0.005f);
  EXPECT_TRUE(tabla->krajIgre);
  Kadrovi(18);  // 0.3 s later the snake is put back
  EXPECT_FALSE(tabla->krajIgre);
  EXPECT_FALSE(tabla->naSamrti);
  EXPECT_EQ(tabla->pozicijaGlaveX, 10);
  EXPECT_EQ(tabla->pozicijaGlaveY, 7);
  EXPECT_EQ(tabla->smerKretanja, S::Desno);
  EXPECT_EQ(tabla->prethodniSmerKretanja, S::Desno);
  EXPECT_EQ(tabla->tail, pocetniRep);
  EXPECT_TRUE(tabla->matriceStanja.empty());
  EXPECT_TRUE(tabla->sviRepovi.empty());
  // No cell keeps a remembered code, which is what makes the next refresh treat the whole board as
  // changed.
  for (int c : tabla->prethodnamatricaPolja) ASSERT_EQ(c, -1);
  EXPECT_EQ(tabla->trenutanScore, 15);
  EXPECT_TRUE(Prikazano());
  // The countdown restarts play; the first refresh redraws every cell.
  Sekunde(1.3);
  EXPECT_EQ(tabla->pozicijaGlaveX, 11);
  EXPECT_EQ(tabla->prethodnamatricaPolja, tabla->matricaPolja);
  EXPECT_EQ(Vidljivo(0, 0), 28);
}

TEST_F(TokTest, DeathRightAfterAReviveRewindsOverOneFrame) {
  Zaustavi();
  Pogini(*this, *tabla, 3);
  tabla->VratiZmiju();
  // 1.0 s for twenty boards, 0.3 s until the revive and 0.1 s of margin, which ends inside the new
  // countdown, before its step.
  Sekunde(1.0 + 0.3 + 0.1);
  ASSERT_FALSE(tabla->krajIgre);
  Zaustavi();
  const auto glava = poljeMatrice{tabla->pozicijaGlaveX, tabla->pozicijaGlaveY};
  tabla->smerKretanja = S::Levo;  // collides at its first step
  tabla->Move();
  tabla->Move();
  ASSERT_TRUE(tabla->krajIgre);
  // The revive cleared the history, so it holds just what was recorded since, not twenty boards.
  ASSERT_EQ(tabla->matriceStanja.size(), 1u);
  ASSERT_EQ(tabla->sviRepovi.size(), 1u);
  tabla->VratiZmiju();
  // One board takes 3 frames, and the revive follows 18 frames later.
  Kadrovi(3 + 18);
  EXPECT_FALSE(tabla->krajIgre);
  EXPECT_EQ(tabla->pozicijaGlaveX, glava.x);
  EXPECT_EQ(tabla->pozicijaGlaveY, glava.y);
  EXPECT_EQ(tabla->smerKretanja, S::Desno);  // from the head's code
}

// Ozivi takes the last head-like cell in column-then-row order; codes 5 and
// 65 give only the position, so the direction comes from an earlier head.
TEST_F(TokTest, ReviveTakesTheLastHeadCodeInScanOrder) {
  Zaustavi();
  Pogini(*this, *tabla, 1);
  // Column 3 is scanned before column 15, so this head is overridden. At column 15, row 0 gives
  // the direction down through 64, then row 4 gives the final position through 65.
  tabla->Polje(3, 9) = 2;
  tabla->Polje(15, 0) = 64;
  tabla->Polje(15, 4) = 65;
  // Called directly, without the rewind, so that it scans the board exactly as edited above.
  tabla->Ozivi();
  EXPECT_EQ(tabla->pozicijaGlaveX, 15);
  EXPECT_EQ(tabla->pozicijaGlaveY, 4);
  EXPECT_EQ(tabla->smerKretanja, S::Dole);
  EXPECT_EQ(tabla->prethodniSmerKretanja, S::Dole);
}

TEST_F(TokTest, RewindThatEndsOnFoodPlacesNone) {
  Zaustavi();
  tabla->Polje(0, 0) = 71;
  // Enough steps that every snapshot holds the food at (0, 0).
  Pogini(*this, *tabla, 22);
  const float brzina = tabla->brzinaZmije;
  // Counted after the last move, so an unchanged count shows that the rewind drew no random cell
  // for food.
  const int izvucenoPre = izvucenih;
  tabla->VratiZmiju();
  Kadrovi(60 + 18);
  ASSERT_FALSE(tabla->krajIgre);
  EXPECT_EQ(Kod(0, 0), 71);
  EXPECT_EQ(izvucenih, izvucenoPre);
  EXPECT_EQ(tabla->brzinaZmije, brzina);
}

TEST_F(TokTest, OnlyADeadSnakeIsRewoundAndOnlyOnce) {
  Zaustavi();
  tabla->VratiZmiju();  // still playing
  EXPECT_FALSE(eng->scene().scheduler().IsRunning(tabla, KontrolaMatriceOsnova::kVracanjeZmije));
  Pogini(*this, *tabla, 1);
  // Two requests in a row, one by message and one by call; the second must not disturb the rewind
  // under way.
  eng->scene().SendByName("KontrolaMatrice", "VratiZmiju");
  tabla->VratiZmiju();
  // The rewind and revive take 1.3 s, so this ends early in the new countdown and the head is
  // still at its starting column.
  Sekunde(1.5);
  EXPECT_FALSE(tabla->krajIgre);
  EXPECT_EQ(tabla->pozicijaGlaveX, 10);
  EXPECT_EQ(tabla->tail.size(), 5u);
}

TEST_F(TokTest, ResumeAfterTheEndDoesNotRunTheDeadSnake) {
  Zaustavi();
  Pogini(*this, *tabla, 1);
  Poruke();
  tabla->NastaviIzPauze();
  // Enough time for a whole countdown and its step, had the resume started one.
  Sekunde(2);
  EXPECT_TRUE(tabla->krajIgre);
  EXPECT_FALSE(KorakZakazan());
  EXPECT_TRUE(Poruke().empty());
}

TEST_F(TokTest, BoardReportMirrorsTheState) {
  // The first step comes at 1.3 s and the next is not yet due, so the report shows exactly one
  // step: head at column 11, with the cell it left, (10, 7), first in the tail.
  Sekunde(1.4);
  const BoardReport r = tabla->Izvestaj();
  EXPECT_EQ(r.theme, 1);
  EXPECT_EQ(r.W, 20);
  EXPECT_EQ(r.H, 10);
  ASSERT_EQ(r.cells.size(), 20u);
  // Cells are indexed by column, then row.
  EXPECT_EQ(r.cells[11][7], 1);
  EXPECT_EQ(r.headX, 11);
  EXPECT_EQ(r.tail.front(), std::make_pair(10, 7));
  EXPECT_EQ(r.brzinaZmije, 0.14500001f);
  EXPECT_TRUE(r.stepPending);
  EXPECT_TRUE(r.poceoIgru);
  EXPECT_EQ(r.matriceStanja, 20);
  ASSERT_TRUE(r.specijalka.has_value());
  EXPECT_EQ(r.specijalka->koraka, 25);
  EXPECT_EQ(r.specijalka->x, -1);
  EXPECT_FALSE(r.pravaBrzina.has_value());
}

TEST_F(TokTest, SchemeSelectorActivatesTheStoredScheme) {
  const struct {
    std::optional<int> sacuvano;
    // With nothing stored, scheme 0 is used. Values other than 0 and 1 select the last scheme,
    // even 5 and -1.
    int aktivna;
  } slucajevi[] = {{std::nullopt, 0}, {0, 0}, {1, 1}, {2, 2}, {5, 2}, {-1, 2}};
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.sacuvano.value_or(-100));
    SetUp();
    if (s.sacuvano) eng->prefs().SetInt("tipKontrola", *s.sacuvano);
    engine::Scene& sc = eng->scene();
    std::vector<engine::GameObject*> tipovi;
    sc.Construct([&] {
      engine::GameObject& o = sc.Create("Upravljanjekontrola");
      for (int i = 0; i < 3; ++i) tipovi.push_back(&sc.Create("Tip", &o, false));
      o.Add<Upravljanjekontrola>().tipoviKontrola = tipovi;
    });
    Kadrovi(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tipovi[i]->activeSelf(), i == s.aktivna) << i;
  }
}

TEST_F(TokTest, EdgeAnchorsPinToTheScreenEdges) {
  engine::Scene& sc = eng->scene();
  engine::GameObject *d = nullptr, *l = nullptr, *dl = nullptr;
  // HudKamera is assigned after Add, yet D and L are already pinned when Construct returns, so the
  // wiring has to happen inside this block. Only x is replaced; y and z keep their values.
  sc.Construct([&] {
    d = &sc.Create("D");
    d->SetLocalPosition({1, 2, 3});
    d->Add<DesnoNew>().HudKamera = kamera;
    l = &sc.Create("L");
    l->SetLocalPosition({1, -2, 0});
    l->Add<LevoNew>().HudKamera = kamera;
    dl = &sc.Create("DL");
    dl->SetLocalPosition({0.5f, 1, 0});
    dl->Add<DugmiciLevo>().HUDCamera = kamera;
  });
  EXPECT_FLOAT_EQ(d->position().x, 2.8125f);
  EXPECT_EQ(d->position().y, 2);
  EXPECT_EQ(d->position().z, 3);
  EXPECT_FLOAT_EQ(l->position().x, -2.8125f);
  EXPECT_EQ(dl->position().x, 0.5f);  // pinned when it starts
  Kadrovi(1);
  EXPECT_FLOAT_EQ(dl->position().x, -2.8125f);
}

}  // namespace
}  // namespace tabla_test
