// Theme 3, the step: the snake never loses its head nor overlaps itself when
// it meets its tail end, the growth of the longer effect, the shorter effect
// down to a head, a neck and a tail end, and a length counter that always
// equals the cells the snake occupies.
#include "tema_pomoc.h"

namespace tema_test {
namespace {

// The head at (1, 1) faces left into the tail end at (0, 1).
const Slika kPetlja = {kPrazanRed, kPrazanRed, kPrazanRed, "14 2 33 . . . . . . .",
                       "32 21 34 . . . . . . ."};

class ExpertKorakTest : public TemaTest {
 protected:
  void SetUp() override {
    t = &Boje();
    Pokreni();
  }
  // The snake is consistent, the counter equals its cells and the newest
  // tail snapshot is the tail.
  void Proveri(const char* posle) {
    SCOPED_TRACE(posle);
    EXPECT_EQ(ProveriZmiju(*t), "");
    EXPECT_EQ(t->trenutnaDuzina, ZauzetaPolja(*t));
    EXPECT_EQ(t->sviRepovi[0], t->tail);
    EXPECT_GE(t->bojeRepova.size(), t->tail.size());
  }
  KontrolaMatriceExpert* t = nullptr;
};

TEST_F(ExpertKorakTest, HeadEntersTheCellTheTailEndLeavesAndStays) {
  Postavi(kPetlja);
  t->trenutnaDuzina = 6;
  t->Move();
  EXPECT_FALSE(t->naSamrti);
  EXPECT_EQ(Kod(0, 1), 2);
  EXPECT_EQ(Vidljivo(0, 1), 17);
  EXPECT_EQ(Kod(1, 1), 22);
  EXPECT_EQ(Kod(0, 0), 11);  // the new tail end comes from the bend, not from the head
  const std::vector<poljeMatrice> rep = {{1, 1}, {2, 1}, {2, 0}, {1, 0}, {0, 0}};
  EXPECT_EQ(t->tail, rep);
  Proveri("chasing the tail");
  // Round and round the ring of six cells: every step enters the cell the
  // tail end leaves.
  using S = SmerKretanja;
  const S krug[] = {S::Dole, S::Desno, S::Desno, S::Gore, S::Levo, S::Levo};
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    t->smerKretanja = krug[i % 6];
    t->Move();
    EXPECT_FALSE(t->naSamrti);
    Proveri("round the ring");
  }
}

TEST_F(ExpertKorakTest, TailEndThatStaysInItsCellIsACollision) {
  const struct {
    const char* ime;
    int brojkaHrane;
    bool pojeo;
    bool sudar;
  } slucajevi[] = {{"tail moves", 0, false, false},
                   {"long after growing", -7, false, false},
                   {"last growing step", 1, false, true},
                   {"growing", 3, false, true},
                   {"right after eating", 0, true, true}};
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    SetUp();
    Postavi(kPetlja);
    t->trenutnaDuzina = 6;
    t->brojkaHrane = s.brojkaHrane;
    t->pojeoUPrethodnomKoraku = s.pojeo;
    const std::vector<int> pre = t->matricaPolja;
    t->Move();
    EXPECT_EQ(t->naSamrti, s.sudar);
    if (s.sudar) {
      EXPECT_EQ(t->matricaPolja, pre);
      EXPECT_EQ(t->brojkaHrane, s.brojkaHrane);
      EXPECT_EQ(t->zakazanoCekanje, 0.03f);
    } else {
      EXPECT_EQ(Kod(0, 1), 2);
    }
    Proveri("the step");
  }
}

TEST_F(ExpertKorakTest, LongerGrowsOverThreeMovingStepsThatEatingAndGraceDoNotUseUp) {
  Postavi(Red(2, ". 11 21 21 21 61 74 71 . ."));
  t->trenutnaDuzina = 5;
  slucajni = {0, 0, 0};  // the food that follows the 71
  t->Move();             // eats the longer special
  EXPECT_EQ(t->brojkaHrane, 3);
  EXPECT_EQ(t->tail.size(), 5u);
  Proveri("eating the special");
  t->Move();  // eats the 71
  EXPECT_EQ(t->brojkaHrane, 3);
  EXPECT_EQ(t->tail.size(), 6u);
  Proveri("eating food");
  t->smerKretanja = SmerKretanja::Levo;  // into the neck: the grace step
  t->Move();
  EXPECT_TRUE(t->naSamrti);
  EXPECT_EQ(t->brojkaHrane, 3);
  t->smerKretanja = SmerKretanja::Gore;
  const std::vector<poljeMatrice> koraci = {{7, 3}, {7, 4}, {7, 0}, {7, 1}};
  const size_t duzine[] = {7, 8, 9, 9};
  const int brojke[] = {2, 1, 0, -1};
  for (size_t i = 0; i < koraci.size(); ++i) {
    SCOPED_TRACE(i);
    t->Move();
    EXPECT_EQ(t->pozicijaGlaveX, koraci[i].x);
    EXPECT_EQ(t->pozicijaGlaveY, koraci[i].y);
    EXPECT_EQ(t->tail.size(), duzine[i]);
    EXPECT_EQ(t->brojkaHrane, brojke[i]);
    // The tail end stays at (1, 2) while growing and moves on the fourth step.
    EXPECT_EQ(t->tail.back(), (poljeMatrice{i < 3 ? 1 : 2, 2}));
    Proveri("a moving step");
  }
  EXPECT_EQ(t->trenutnaDuzina, 10);
}

TEST_F(ExpertKorakTest, ShorterTakesThreeCellsButKeepsAHeadANeckAndATailEnd) {
  const struct {
    const char* red;
    int pre, posle;
  } slucajevi[] = {
      {". 11 21 21 21 21 21 21 21 21 21 61 76 . .", 11, 9},
      {". . . . . 11 21 21 21 21 21 61 76 . .", 7, 5},
      {". . . . . . 11 21 21 21 21 61 76 . .", 6, 4},
      {". . . . . . . 11 21 21 21 61 76 . .", 5, 3},
      {". . . . . . . . 11 21 21 61 76 . .", 4, 3},
      {". . . . . . . . . 11 21 61 76 . .", 3, 3},
  };
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.red);
    t = &Boje(15, 5);
    Pokreni();
    Slika slika(5, ". . . . . . . . . . . . . . .");
    slika[2] = s.red;
    Postavi(slika);
    t->trenutnaDuzina = s.pre;
    const int score = t->trenutanScore;
    Poruke();
    t->Move();
    EXPECT_EQ(ZauzetaPolja(*t), s.posle);
    EXPECT_EQ(t->trenutnaDuzina, s.posle);
    EXPECT_EQ(Kod(12, 2), 1);
    EXPECT_EQ(t->trenutanScore, score + 30);
    Proveri("shorter");
    const auto p = Poruke();
    EXPECT_EQ(Za(p, "CoinsKontroler"), std::vector<std::string>{"DodajPare 2"});
    EXPECT_EQ(Za(p, "ZvuciSve"), std::vector<std::string>{"PustiZvuk 5"});
    // And it plays on.
    t->Move();
    Proveri("the step after");
  }
}

TEST_F(ExpertKorakTest, FasterAndSlowerLastFourSecondsAndEachRestoreRuns) {
  const struct {
    int kod;
    float promena;
  } slucajevi[] = {{72, -0.04f}, {73, 0.04f}};
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.kod);
    SetUp();
    const std::string red = ". 11 21 21 21 61 " + std::to_string(s.kod) + " . . .";
    Postavi(Red(2, red.c_str()));
    const float pre = t->brzinaZmije;
    t->Move();
    EXPECT_EQ(t->brzinaZmije, pre + s.promena);
    EXPECT_EQ(t->pravaBrzina, pre);
    EXPECT_EQ(t->zakazanoCekanje, t->brzinaZmije);
    Zaustavi();
    Sekunde(2);
    // A second one within the 4 s shifts the wait again.
    t->Polje(7, 2) = s.kod;
    t->Move();
    EXPECT_EQ(t->brzinaZmije, pre + s.promena + s.promena);
    Zaustavi();
    Sekunde(1.9);
    EXPECT_EQ(t->brzinaZmije, pre + s.promena + s.promena);
    Sekunde(0.2);
    EXPECT_EQ(t->brzinaZmije, pre);
    // The second restore runs too, 4 s after the second special.
    t->brzinaZmije = 1;
    Sekunde(2);
    EXPECT_EQ(t->brzinaZmije, pre);
  }
}

TEST_F(ExpertKorakTest, RandomKindAppliesOneOfTheFourOtherEffects) {
  const struct {
    int izvuceno;
    float promena;
    int brojkaHrane;
    size_t rep;
  } slucajevi[] = {{72, -0.04f, 0, 5}, {73, 0.04f, 0, 5}, {74, 0.0f, 3, 5}, {75, 0.0f, 0, 2}};
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.izvuceno);
    SetUp();
    Postavi(Red(2, ". 11 21 21 21 61 75 . . ."));
    t->trenutnaDuzina = 5;
    const float pre = t->brzinaZmije;
    slucajni = {s.izvuceno};
    opsezi.clear();
    t->Move();
    ASSERT_EQ(opsezi.size(), 1u);
    EXPECT_EQ(opsezi[0], std::make_pair(72, 76));
    EXPECT_EQ(t->brzinaZmije, pre + s.promena);
    EXPECT_EQ(t->brojkaHrane, s.brojkaHrane);
    EXPECT_EQ(t->tail.size(), s.rep);
    Proveri("the random special");
  }
}

}  // namespace
}  // namespace tema_test
