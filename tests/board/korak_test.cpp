// The step: wrap-around, the tail end's cell, the grace step and death,
// eating with its bulge, the food-ahead head, messages and speed.
#include "tabla_pomoc.h"

namespace tabla_test {
namespace {

TEST_F(TablaTest, StepWrapsAroundEveryEdge) {
  const struct {
    const char* ime;
    Slika slika;
    poljeMatrice glava;
    int kodGlave;
  } slucajevi[] = {
      {"right", Red(2, ". . . . . 11 21 21 21 1"), {0, 2}, 1},
      {"left", Red(2, "2 22 22 22 12 . . . . ."), {9, 2}, 2},
      {"up",
       {"3 . . . . . . . . .", "23 . . . . . . . . .", "23 . . . . . . . . .",
        "13 . . . . . . . . .", kPrazanRed},
       {0, 0},
       3},
      {"down",
       {kPrazanRed, "14 . . . . . . . . .", "24 . . . . . . . . .", "24 . . . . . . . . .",
        "4 . . . . . . . . ."},
       {0, 4},
       4},
  };
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    Napravi(10, 5);
    Pokreni();
    Postavi(s.slika);
    const size_t duzina = tabla->tail.size();
    tabla->Move();
    EXPECT_EQ(tabla->pozicijaGlaveX, s.glava.x);
    EXPECT_EQ(tabla->pozicijaGlaveY, s.glava.y);
    EXPECT_EQ(Kod(s.glava.x, s.glava.y), s.kodGlave);
    EXPECT_EQ(tabla->tail.size(), duzina);
    EXPECT_FALSE(tabla->naSamrti);
  }
}

// The head at (1, 1) faces left into the tail end at (0, 1).
const Slika kPetlja = {kPrazanRed, kPrazanRed, kPrazanRed, "14 2 33 . . . . . . .",
                       "32 21 34 . . . . . . ."};

TEST_F(TablaTest, HeadMayEnterTheCellTheTailEndLeaves) {
  Napravi(10, 5);
  Pokreni();
  Postavi(kPetlja);
  ASSERT_EQ(tabla->tail.size(), 5u);
  tabla->Move();
  EXPECT_FALSE(tabla->naSamrti);
  EXPECT_EQ(Kod(0, 1), 2);
  EXPECT_EQ(Kod(1, 1), 22);
  EXPECT_EQ(Kod(0, 0), 11);  // the bend became the tail end, travelling right
  const std::vector<poljeMatrice> rep = {{1, 1}, {2, 1}, {2, 0}, {1, 0}, {0, 0}};
  EXPECT_EQ(tabla->tail, rep);
  EXPECT_EQ(tabla->sviRepovi[0], rep);
}

// The new tail end takes its code from the cell it moves into and from the
// direction the old tail end travelled (the two ways into each bend); the old
// cell is emptied.
TEST_F(TablaTest, TailEndTakesItsCodeFromTheBendOrStraightItEnters) {
  const struct {
    int staro, novo, kraj;
  } slucajevi[] = {
      // Right-bottom bend: down after travelling left, else right.
      {12, 31, 14},
      {13, 31, 11},
      {12, 51, 14},
      {13, 51, 11},
      // Right-top bend: up after travelling left, else right.
      {12, 32, 13},
      {14, 32, 11},
      {12, 52, 13},
      {14, 52, 11},
      // Left-bottom bend: left unless travelling right, then down.
      {13, 33, 12},
      {11, 33, 14},
      {13, 53, 12},
      {11, 53, 14},
      // Left-top bend: left unless travelling right, then up.
      {14, 34, 12},
      {11, 34, 13},
      {14, 54, 12},
      {11, 54, 13},
      // Straights and bulges keep their direction.
      {11, 21, 11},
      {12, 22, 12},
      {13, 23, 13},
      {14, 24, 14},
      {11, 41, 11},
      {12, 42, 12},
      {13, 43, 13},
      {14, 44, 14},
  };
  for (auto& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << s.staro << " into " << s.novo);
    Napravi(10, 5);
    Pokreni();
    Postavi(Red(2, ". 11 21 21 21 1 . . . ."));
    tabla->Polje(1, 2) = s.staro;
    tabla->Polje(2, 2) = s.novo;
    tabla->PomeriRep();
    EXPECT_EQ(Kod(1, 2), 0);
    EXPECT_EQ(Kod(2, 2), s.kraj);
    const std::vector<poljeMatrice> rep = {{4, 2}, {3, 2}, {2, 2}};
    EXPECT_EQ(tabla->tail, rep);
    EXPECT_EQ(tabla->sviRepovi[0], rep);
  }
}

// The cell the head leaves shows the piece joining the previous step's and
// this step's directions, with the bulge when the previous step ate.
TEST_F(TablaTest, NeckCodeJoinsThePreviousAndTheCurrentDirection) {
  using S = SmerKretanja;
  const struct {
    S pre, sada;
    int vrat;
  } slucajevi[] = {
      {S::Desno, S::Desno, 21}, {S::Desno, S::Gore, 34}, {S::Desno, S::Dole, 33},
      {S::Levo, S::Levo, 22},   {S::Levo, S::Gore, 32},  {S::Levo, S::Dole, 31},
      {S::Gore, S::Desno, 31},  {S::Gore, S::Levo, 33},  {S::Gore, S::Gore, 23},
      {S::Dole, S::Desno, 32},  {S::Dole, S::Levo, 34},  {S::Dole, S::Dole, 24},
  };
  Napravi(10, 5);
  Pokreni();
  Postavi(Red(2, ". 11 21 21 21 1 . . . ."));
  for (auto& s : slucajevi) {
    for (bool pojeo : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(s.pre) << " then " << static_cast<int>(s.sada)
                   << (pojeo ? " after eating" : ""));
      tabla->prethodniSmerKretanja = s.pre;
      tabla->smerKretanja = s.sada;
      tabla->pojeoUPrethodnomKoraku = pojeo;
      tabla->Polje(7, 0) = 0;
      tabla->PodesiPoljeIzaGlave(7, 0);
      EXPECT_EQ(Kod(7, 0), s.vrat + (pojeo ? 20 : 0));
    }
  }
}

TEST_F(TablaTest, TailEndCellRightAfterEatingIsACollision) {
  Napravi(10, 5);
  Pokreni();
  Postavi(kPetlja);
  tabla->pojeoUPrethodnomKoraku = true;
  const std::vector<int> pre = tabla->matricaPolja;
  tabla->Move();
  EXPECT_TRUE(tabla->naSamrti);
  EXPECT_EQ(tabla->matricaPolja, pre);
  EXPECT_EQ(tabla->zakazanoCekanje, 0.3f);
}

TEST_F(TablaTest, GraceStepThenTurningAwayPlaysOn) {
  Napravi(10, 5);
  Pokreni();
  Postavi(kPetlja);
  tabla->smerKretanja = SmerKretanja::Dole;  // into the body at (1, 0)
  const std::vector<int> pre = tabla->matricaPolja;
  const auto rep = tabla->tail;
  tabla->Move();
  EXPECT_TRUE(tabla->naSamrti);
  EXPECT_FALSE(tabla->krajIgre);
  EXPECT_EQ(tabla->matricaPolja, pre);
  EXPECT_EQ(tabla->sviRepovi[0], rep);
  EXPECT_EQ(tabla->matriceStanja[0], pre);
  EXPECT_EQ(tabla->prethodniSmerKretanja, SmerKretanja::Levo);
  EXPECT_TRUE(KorakZakazan());
  EXPECT_EQ(tabla->zakazanoCekanje, 0.3f);

  tabla->smerKretanja = SmerKretanja::Gore;
  tabla->Move();
  EXPECT_FALSE(tabla->naSamrti);
  EXPECT_EQ(Kod(1, 2), 3);
  EXPECT_EQ(Kod(1, 1), 32);  // left before, up now: the bend joins right and top
  EXPECT_EQ(tabla->prethodniSmerKretanja, SmerKretanja::Gore);
}

TEST_F(TablaTest, SecondCollisionEndsTheGameAndHandsOver) {
  Napravi(10, 5);
  Pokreni();
  Postavi(kPetlja);
  tabla->trenutanScore = 35;
  tabla->trenutnaDuzina = 9;
  tabla->smerKretanja = SmerKretanja::Dole;
  tabla->Move();
  Poruke();
  const size_t snimaka = tabla->matriceStanja.size();
  const auto staraTabla = tabla->matricaPolja;
  tabla->Move();
  EXPECT_TRUE(tabla->krajIgre);
  EXPECT_FALSE(KorakZakazan());
  EXPECT_EQ(tabla->matricaPolja, staraTabla);
  EXPECT_EQ(tabla->matriceStanja[0], staraTabla);
  EXPECT_EQ(tabla->matriceStanja.size(), snimaka);
  EXPECT_EQ(StanjeKomunikacije::trenutanSkor, 35);
  EXPECT_EQ(StanjeKomunikacije::trenutnaDuzina, 9);
  const auto p = Poruke();
  EXPECT_EQ(Za(p, "GooglePlay"), std::vector<std::string>{"PojeoJeRep"});
  EXPECT_EQ(Za(p, "ScreenshotKontroler"), std::vector<std::string>{"UhvatiScreenshot"});
  EXPECT_EQ(Za(p, "Komunikacija"), std::vector<std::string>{"VibrirajGameOver"});
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].handler, "PojeoJeRep");
}

TEST_F(TablaTest, EatingOrdinaryFoodGrowsScoresAndLeavesAWanderingBulge) {
  Napravi(10, 5);
  Pokreni();
  Postavi(Red(2, ". 11 21 21 21 61 71 . . ."));
  Poruke();
  slucajni = {8, 0};  // the next food
  const float brzina = tabla->brzinaZmije;
  tabla->Move();
  EXPECT_TRUE(tabla->pojeoUPrethodnomKoraku);
  EXPECT_EQ(Kod(6, 2), 1);
  EXPECT_EQ(Kod(5, 2), 21);  // no bulge yet while the head is on the food
  EXPECT_EQ(Kod(1, 2), 11);  // the tail end stays
  EXPECT_EQ(Kod(8, 0), 71);
  EXPECT_EQ(tabla->tail.size(), 5u);
  EXPECT_EQ(tabla->sviRepovi[0], tabla->tail);
  EXPECT_EQ(tabla->trenutnaDuzina, 7);
  EXPECT_EQ(tabla->trenutanScore, 5);
  EXPECT_EQ(tabla->brojPojedenih, 1);
  EXPECT_EQ(tabla->brojSvihPojedenih, 1);
  EXPECT_EQ(tabla->brzinaZmije, brzina - 0.005f);
  const int cifre[4] = {score[0]->Prikazano(), score[1]->Prikazano(), score[2]->Prikazano(),
                        score[3]->Prikazano()};
  EXPECT_EQ(cifre[3], 5);
  EXPECT_EQ(cifre[0] * 100 + cifre[1] * 10 + cifre[2], 0);
  const auto p = Poruke();
  EXPECT_EQ(Opisi(p),
            (std::vector<std::string>{"CoinsKontroler DodajPare 1", "ZvuciSve PustiZvuk 7"}));

  tabla->Move();
  EXPECT_EQ(Kod(6, 2), 41);  // the bulge shows once the head has left the food cell
  EXPECT_EQ(Kod(7, 2), 1);
  EXPECT_EQ(Kod(1, 2), 0);
  EXPECT_EQ(Kod(2, 2), 11);
  EXPECT_EQ(Vidljivo(6, 2), 8);
  for (int i = 0; i < 3; ++i) {
    tabla->Move();
    EXPECT_EQ(Kod(6, 2), 41);
  }
  tabla->Move();  // the tail end reaches the bulge
  EXPECT_EQ(Kod(6, 2), 11);
}

TEST_F(TablaTest, SizeAchievementsAtTheTenthTwentiethAndThirtiethFood) {
  const struct {
    int pre;
    std::vector<std::string> poruke;
  } slucajevi[] = {{9, {"DostigaoVelicinu10"}},
                   {19, {"DostigaoVelicinu20"}},
                   {29, {"DostigaoVelicinu30"}},
                   {10, {}},
                   {39, {}}};
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.pre);
    Napravi(10, 5);
    Pokreni();
    Postavi(Red(2, ". 11 21 21 21 61 71 . . ."));
    tabla->brojSvihPojedenih = s.pre;
    Poruke();
    tabla->Move();
    EXPECT_EQ(Za(Poruke(), "GooglePlay"), s.poruke);
  }
}

TEST_F(TablaTest, HeadShowsFoodAheadAcrossTheWrap) {
  const struct {
    const char* ime;
    Slika slika;
    int kodPosle;
  } slucajevi[] = {
      {"right", Red(2, "71 . . . 11 21 21 21 1 ."), 61},
      {"up",
       {kPrazanRed, "3 . . . . . . . . .", "23 . . . . . . . . .", "13 . . . . . . . . .",
        "71 . . . . . . . . ."},
       63},
      {"special ahead", Red(2, "73 . . . 11 21 21 21 1 ."), 61},
      {"nothing ahead", Red(2, ". . . . 11 21 21 21 1 ."), 1},
  };
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    Napravi(10, 5);
    Pokreni();
    Postavi(s.slika);
    tabla->Move();
    EXPECT_EQ(Kod(tabla->pozicijaGlaveX, tabla->pozicijaGlaveY), s.kodPosle);
    EXPECT_EQ(Vidljivo(tabla->pozicijaGlaveX, tabla->pozicijaGlaveY), SlotZaKod(s.kodPosle));
    EXPECT_FALSE(tabla->pojeoUPrethodnomKoraku);
  }
}

TEST_F(TablaTest, SpeedFallsByFiveThousandthsToItsFloorInSinglePrecision) {
  Napravi(10, 5);
  Pokreni();  // the first food placed at start
  const float ocekivano[] = {0.14500001f, 0.14000002f, 0.13500002f,  0.13000003f,
                             0.12500003f, 0.12000003f, 0.115000024f, 0.115000024f};
  EXPECT_EQ(tabla->brzinaZmije, ocekivano[0]);
  for (size_t i = 1; i < std::size(ocekivano); ++i) {
    tabla->PostaviObicnuHranu();
    EXPECT_EQ(tabla->brzinaZmije, ocekivano[i]) << i;
  }
}

TEST_F(TablaTest, StepWaitsTheSpeedAndIsReplacedByTheNextStep) {
  Napravi(10, 5);
  Pokreni();
  Postavi(Red(2, ". . . . . 11 21 21 21 1"));
  tabla->Move();
  EXPECT_EQ(tabla->zakazanoCekanje, 0.14500001f);
  // 0.145 s is nine frames of 1/60 s.
  Kadrovi(8);
  EXPECT_EQ(tabla->pozicijaGlaveX, 0);
  Kadrovi(1);
  EXPECT_EQ(tabla->pozicijaGlaveX, 1);
  // A step run in between replaces the pending one instead of adding one.
  tabla->Move();
  EXPECT_EQ(tabla->pozicijaGlaveX, 2);
  Kadrovi(8);
  EXPECT_EQ(tabla->pozicijaGlaveX, 2);
  Kadrovi(1);
  EXPECT_EQ(tabla->pozicijaGlaveX, 3);
}

TEST_F(TablaTest, ForbiddenMoveAndUnknownCodesChangeNothing) {
  Napravi(10, 5);
  Pokreni();
  Postavi(Red(2, ". . . . . 11 21 21 21 1"));
  tabla->zabraniMove = true;
  const auto pre = tabla->matricaPolja;
  tabla->Move();
  EXPECT_EQ(tabla->matricaPolja, pre);
  EXPECT_FALSE(KorakZakazan());
  tabla->zabraniMove = false;
  tabla->Polje(0, 2) = 95;
  tabla->Move();
  EXPECT_EQ(tabla->pozicijaGlaveX, 9);
  EXPECT_FALSE(tabla->pojeoUPrethodnomKoraku);
  EXPECT_TRUE(KorakZakazan());
}

}  // namespace
}  // namespace tabla_test
