// Theme 2, three foods: three on the board from the start and after every
// food eaten, each kind drawn uniformly and worth 5, 8 or 10 points, sound 8
// before the points and one coin, the score as plain text, no special food,
// and a rewind that counts any of the three kinds as food left.
#include "tema_pomoc.h"

namespace tema_test {
namespace {

class TriHraneTest : public TemaTest {
 protected:
  void SetUp() override { t = &TriHrane(); }
  KontrolaMatriceSteroidsMT* t = nullptr;
};

TEST_F(TriHraneTest, StartPlacesThreeFoodsOfDrawnKindsAndPlaysFaster) {
  // x, y, kind for each of the three placements.
  slucajni = {1, 0, 72, 2, 0, 73, 3, 0, 71};
  Pokreni();
  EXPECT_EQ(Kod(1, 0), 72);
  EXPECT_EQ(Kod(2, 0), 73);
  EXPECT_EQ(Kod(3, 0), 71);
  EXPECT_EQ(Hrana().size(), 3u);
  for (size_t i = 2; i < 9; i += 3) EXPECT_EQ(opsezi[i], std::make_pair(71, 74)) << i;
  // Each food is drawn: 72 and 73 show slots 29 and 30.
  EXPECT_EQ(Vidljivo(1, 0), 29);
  EXPECT_EQ(Vidljivo(2, 0), 30);
  EXPECT_EQ(Vidljivo(3, 0), 28);
  EXPECT_EQ(t->brzinaZmije, 0.13500002f);
  for (int i = 0; i < 3; ++i) t->PostaviObicnuHranu();
  EXPECT_EQ(t->brzinaZmije, 0.12000003f);
  t->PostaviObicnuHranu();  // the fourth food eaten
  EXPECT_EQ(t->brzinaZmije, 0.115000024f);
  t->PostaviObicnuHranu();
  EXPECT_EQ(t->brzinaZmije, 0.115000024f);
}

TEST_F(TriHraneTest, EachKindScoresItsPointsWithSoundEightAndOneCoin) {
  const struct {
    int kod;
    int poeni;
  } slucajevi[] = {{71, 5}, {72, 8}, {73, 10}};
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.kod);
    SetUp();
    Pokreni();
    const std::string red = ". 11 21 21 21 61 " + std::to_string(s.kod) + " . 71 73";
    Postavi(Red(2, red.c_str()));
    Poruke();
    slucajni = {0, 0, 72};
    opsezi.clear();
    t->Move();
    EXPECT_EQ(t->trenutanScore, s.poeni);
    EXPECT_EQ(Tekst(t->scoreText), std::to_string(s.poeni));
    EXPECT_EQ(t->trenutnaDuzina, 7);
    EXPECT_EQ(t->brojPojedenih, 1);
    EXPECT_EQ(t->brojSvihPojedenih, 1);
    const auto p = Poruke();
    EXPECT_EQ(Opisi(p),
              (std::vector<std::string>{"ZvuciSve PustiZvuk 8", "CoinsKontroler DodajPare 1"}));
    // Exactly one new food, and no search for a special.
    EXPECT_EQ(Kod(0, 0), 72);
    EXPECT_EQ(Hrana().size(), 3u);
    EXPECT_EQ(opsezi.size(), 3u);
  }
}

TEST_F(TriHraneTest, ScoreTextIsAPlainNumberWrittenOnlyAfterEating) {
  Pokreni();
  Postavi(Red(2, ". 11 21 21 61 71 72 . . ."));
  t->Move();
  EXPECT_EQ(Tekst(t->scoreText), "5");
  t->Move();
  EXPECT_EQ(Tekst(t->scoreText), "13");
  Zaustavi();
  t->trenutanScore = 105;
  Postavi(Red(2, ". 11 21 21 61 73 . . . ."));
  slucajni = {0, 0, 71};  // the next food lies out of the way
  t->Move();
  EXPECT_EQ(Tekst(t->scoreText), "115");
  t->Move();  // no food
  EXPECT_EQ(Tekst(t->scoreText), "115");
}

TEST_F(TriHraneTest, EveryFifthFoodBringsNoSpecial) {
  Pokreni();
  Postavi(Red(2, ". 11 21 21 21 61 71 . . ."));
  t->brojPojedenih = 4;
  opsezi.clear();
  t->Move();
  EXPECT_EQ(t->brojPojedenih, 5);
  ASSERT_EQ(opsezi.size(), 3u);
  EXPECT_EQ(opsezi[0], std::make_pair(0, 10));
  for (int c : Hrana()) EXPECT_TRUE(c >= 71 && c <= 73) << c;
}

TEST_F(TriHraneTest, RewindPlacesFoodOnlyWhenNoKindIsLeft) {
  const struct {
    const char* ime;
    int hrana;
    size_t posle;
  } slucajevi[] = {{"third kind left", 73, 1}, {"second kind left", 72, 1}, {"none left", 0, 1}};
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    SetUp();
    Pokreni();
    const std::string red =
        (s.hrana ? std::to_string(s.hrana) : std::string(".")) + " 11 21 21 21 1 . . . .";
    Postavi(Red(2, red.c_str()));
    // The history holds only this board: the rewind ends on it.
    t->matriceStanja.Isprazni();
    t->sviRepovi.Isprazni();
    t->matriceStanja.Umetni(t->matricaPolja);
    t->sviRepovi.Umetni(t->tail);
    t->krajIgre = true;
    const float brzina = t->brzinaZmije;
    t->VratiZmiju();
    Sekunde(0.5);
    EXPECT_FALSE(t->krajIgre);
    EXPECT_EQ(Hrana().size(), s.posle);
    if (s.hrana) {
      EXPECT_EQ(Kod(0, 2), s.hrana);
      EXPECT_EQ(t->brzinaZmije, brzina);
    } else {
      EXPECT_LT(t->brzinaZmije, brzina);
    }
  }
}

}  // namespace
}  // namespace tema_test
