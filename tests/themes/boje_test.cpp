// Theme 3, the colours: the start colours, the body wearing the colours of
// the food eaten counted from the neck, the neutral head, tail end and
// specials, and the tint applied on every refresh; and the faster start with
// its floor, the 0.03 s grace step and no extra wait after a turn.
#include "tema_pomoc.h"

namespace tema_test {
namespace {

constexpr int kBez = KontrolaMatriceExpert::kBezBoje;

class BojeTest : public TemaTest {
 protected:
  void SetUp() override { t = &Boje(); }
  KontrolaMatriceExpert* t = nullptr;
};

TEST_F(BojeTest, StartColoursWearTheBodyButNotTheHeadNorTheTailEnd) {
  // Five body colours, each put in front; then the food at (7, 1) in colour 6.
  slucajni = {3, 1, 4, 1, 5, 7, 1, 6};
  Pokreni();
  EXPECT_EQ(t->bojeRepova, (std::vector<int>{5, 1, 4, 1, 3}));
  EXPECT_EQ(t->trenutnaBoja, 6);
  const struct {
    int x, y, boja;
  } slucajevi[] = {{4, 4, 5},    {3, 4, 1},    {2, 4, 4}, {1, 4, 1},
                   {0, 4, kBez}, {5, 4, kBez}, {7, 1, 6}};
  for (auto& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << "(" << s.x << ", " << s.y << ")");
    EXPECT_EQ(BojaPolja(s.x, s.y), s.boja);
  }
  EXPECT_EQ(Vidljivo(6, 4), -1);
}

TEST_F(BojeTest, EatenColourGoesToTheNeckAndThePatternTravelsWithTheHead) {
  Pokreni();
  Postavi(Red(2, ". 11 21 21 21 61 71 . . ."));
  t->bojeRepova = {0, 1, 2, 3, 4};
  t->trenutnaBoja = 7;
  slucajni = {0, 0, 9};  // the next food, in colour 9
  t->Move();
  EXPECT_EQ(t->bojeRepova, (std::vector<int>{7, 0, 1, 2, 3, 4}));
  EXPECT_EQ(BojaPolja(5, 2), 7);
  EXPECT_EQ(BojaPolja(4, 2), 0);
  EXPECT_EQ(BojaPolja(3, 2), 1);
  EXPECT_EQ(BojaPolja(2, 2), 2);
  EXPECT_EQ(BojaPolja(1, 2), kBez);  // the tail end
  EXPECT_EQ(BojaPolja(6, 2), kBez);  // the head
  EXPECT_EQ(BojaPolja(0, 0), 9);

  // A moving step: cells keep their codes, yet each takes the colour of its
  // new index, so the neck shows index 0 again.
  t->Move();
  EXPECT_EQ(Kod(5, 2), 21);
  EXPECT_EQ(Kod(6, 2), 41);
  EXPECT_EQ(BojaPolja(6, 2), 7);
  EXPECT_EQ(BojaPolja(5, 2), 0);
  EXPECT_EQ(BojaPolja(4, 2), 1);
  EXPECT_EQ(BojaPolja(3, 2), 2);
  EXPECT_EQ(BojaPolja(2, 2), kBez);
}

TEST_F(BojeTest, ColourSlotByCellCode) {
  Pokreni();
  t->matricaBojenja.assign(t->matricaBojenja.size(), 4);
  t->trenutnaBoja = 8;
  const struct {
    int kod, boja;
  } slucajevi[] = {{1, kBez}, {64, kBez}, {11, kBez}, {14, kBez}, {21, 4},    {34, 4},
                   {44, 4},   {54, 4},    {71, 8},    {72, kBez}, {76, kBez}, {0, kBez}};
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.kod);
    EXPECT_EQ(t->BojaZaKod(s.kod, 0), s.boja);
  }
  // An unlisted code leaves the view as it was.
  t->PromeniPolje(0, 0, 71);
  t->PromeniPolje(0, 0, 95);
  EXPECT_EQ(Vidljivo(0, 0), 28);
  EXPECT_EQ(BojaPolja(0, 0), 8);
}

TEST_F(BojeTest, StartWaitAndFloorInSinglePrecisionMoveTheBaseWaitToo) {
  Pokreni();
  EXPECT_EQ(t->brzinaZmije, 0.17500001f);
  EXPECT_EQ(t->pravaBrzina, 0.17500001f);
  for (int i = 0; i < 12; ++i) t->PostaviObicnuHranu();
  EXPECT_EQ(t->brzinaZmije, 0.115000054f);
  EXPECT_EQ(t->pravaBrzina, 0.115000054f);
  t->PostaviObicnuHranu();
  EXPECT_EQ(t->brzinaZmije, 0.115000054f);
}

TEST_F(BojeTest, GraceStepWaitsThreeHundredthsAndTurnsAddNoWait) {
  Pokreni();
  Postavi(Red(2, ". . 11 21 21 21 1 . . ."));
  t->PrimeniSmer(SmerKretanja::Gore);
  EXPECT_EQ(t->zakazanoCekanje, t->brzinaZmije);
  Zaustavi();
  Postavi(Red(2, ". . 11 21 21 21 1 . . ."));
  t->smerKretanja = SmerKretanja::Levo;  // into the neck
  t->Move();
  EXPECT_TRUE(t->naSamrti);
  EXPECT_EQ(t->zakazanoCekanje, 0.03f);
  // Two frames later the next step has run: still into the neck, so it ends.
  Kadrovi(2);
  EXPECT_TRUE(t->krajIgre);
}

}  // namespace
}  // namespace tema_test
