// Theme 0, the plain-block board: one picture for every part of the snake,
// the slower start and its speed floor, the sound before the coin, no special
// food ever, and the square grid of pitch 0.254 (also for tap steering).
#include "tema_pomoc.h"

namespace tema_test {
namespace {

class BlokoviTest : public TemaTest {
 protected:
  void SetUp() override {
    t = &Blokovi();
    Pokreni();
  }
  KontrolaMatriceTetrisMT* t = nullptr;
};

TEST_F(BlokoviTest, EverySnakeCodeShowsTheBlockAndFoodTheFoodPicture) {
  const struct {
    int kod;
    int slot;
  } slucajevi[] = {{0, -1}, {1, 0},  {4, 0},  {11, 0}, {14, 0}, {21, 0}, {24, 0}, {31, 0}, {34, 0},
                   {41, 0}, {44, 0}, {51, 0}, {54, 0}, {61, 0}, {64, 0}, {71, 1}, {72, 0}, {81, 0}};
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.kod);
    t->PromeniPolje(0, 0, 71);
    t->PromeniPolje(0, 0, s.kod);
    EXPECT_EQ(Vidljivo(0, 0), s.slot);
  }
  // A code the model does not list leaves the picture as it was.
  t->PromeniPolje(0, 0, 71);
  t->PromeniPolje(0, 0, 95);
  EXPECT_EQ(Vidljivo(0, 0), 1);
}

TEST_F(BlokoviTest, FreshBoardShowsBlocksAndFoodAndTheLeftCellGoesDark) {
  for (int x = 0; x < t->sirina(); ++x) {
    for (int y = 0; y < t->visina(); ++y) {
      const int c = Kod(x, y);
      SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ") code " << c);
      EXPECT_EQ(Vidljivo(x, y), c == 0 ? -1 : c == 71 ? 1 : 0);
    }
  }
  const poljeMatrice kraj = t->tail.back();
  Zaustavi();
  t->Move();
  EXPECT_EQ(Kod(kraj.x, kraj.y), 0);
  EXPECT_EQ(Vidljivo(kraj.x, kraj.y), -1);
}

TEST_F(BlokoviTest, StartWaitAndFloorInSinglePrecision) {
  // 0.22 lowered once by the food placed at start.
  EXPECT_EQ(t->brzinaZmije, 0.215f);
  for (int i = 1; i < 20; ++i) t->PostaviObicnuHranu();
  EXPECT_EQ(t->brzinaZmije, 0.12000009f);
  t->PostaviObicnuHranu();  // the 20th food eaten
  EXPECT_EQ(t->brzinaZmije, 0.115000084f);
  t->PostaviObicnuHranu();
  EXPECT_EQ(t->brzinaZmije, 0.115000084f);
  // The grace step and a turn by input wait as on the classic board.
  EXPECT_EQ(t->pravila().cekanjeNaSamrti, 0.3f);
  EXPECT_EQ(t->pravila().dodatakPosleKlika, 0.06f);
}

TEST_F(BlokoviTest, FirstTimedStepComesAfterTheSlowerWait) {
  Zaustavi();
  Postavi(Red(2, ". . . . . 11 21 21 21 1"));
  t->Move();
  EXPECT_EQ(t->zakazanoCekanje, 0.215f);
  // 0.215 s is thirteen frames of 1/60 s.
  Kadrovi(12);
  EXPECT_EQ(t->pozicijaGlaveX, 0);
  Kadrovi(1);
  EXPECT_EQ(t->pozicijaGlaveX, 1);
}

TEST_F(BlokoviTest, EatingPlaysItsSoundBeforeTheCoinAndNeverBringsSpecialFood) {
  for (int pre : {0, 4, 9, 294}) {
    SCOPED_TRACE(pre);
    SetUp();
    Postavi(Red(2, ". 11 21 21 21 61 71 . . ."));
    t->brojPojedenih = pre;
    opsezi.clear();
    slucajni = {8, 0};
    Poruke();
    t->Move();
    const auto p = Poruke();
    EXPECT_EQ(Opisi(p),
              (std::vector<std::string>{"ZvuciSve PustiZvuk 6", "CoinsKontroler DodajPare 1"}));
    EXPECT_EQ(t->trenutanScore, 5);
    EXPECT_EQ(score[3]->Prikazano(), 5);
    EXPECT_EQ(t->brojPojedenih, pre + 1);
    EXPECT_EQ(t->trenutnaDuzina, 7);
    // Only the one new food was searched for: no pair of cells for a special.
    const std::vector<std::pair<int, int>> pretraga = {{0, 10}, {0, 5}};
    EXPECT_EQ(opsezi, pretraga);
    EXPECT_EQ(Hrana(), std::vector<int>{71});
    EXPECT_EQ(Kod(8, 0), 71);
  }
}

TEST_F(BlokoviTest, CellsLieOnTheSquareGridWhateverTheSize) {
  for (auto [w, h] : {std::pair{10, 5}, std::pair{20, 18}}) {
    SCOPED_TRACE(w);
    t = &Blokovi(w, h);
    Pokreni();
    for (int i : {0, w - 1}) {
      for (int j : {0, h - 1}) {
        const engine::Vec3 p = t->matricaObjekata[static_cast<size_t>(i) * h + j]->position();
        EXPECT_EQ(p.x, -2.4134f + i * 0.254f);
        EXPECT_EQ(p.y, -0.3013f + j * 0.254f);
      }
    }
  }
}

TEST_F(BlokoviTest, TapAboveOrBelowTheHeadCellsCentreTurnsUpOrDown) {
  random->SetActive(true);
  for (float dy : {0.01f, -0.01f}) {
    SCOPED_TRACE(dy);
    Zaustavi();
    Postavi(Red(2, ". . . . . 11 21 21 21 1"));
    const engine::Vec2 glava = t->PozicijaPolja(9, 2);
    Dodir(Ekran({glava.x + 1, glava.y + dy}));
    EXPECT_EQ(t->prethodniSmerKretanja, dy > 0 ? SmerKretanja::Gore : SmerKretanja::Dole);
  }
}

}  // namespace
}  // namespace tema_test
