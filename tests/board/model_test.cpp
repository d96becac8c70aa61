// Board model and cell views: the start layout, the code-to-picture mapping,
// the cell view's child switching and the diff refresh.
#include <algorithm>
#include <vector>

#include "tabla_pomoc.h"

namespace tabla_test {
namespace {

TEST_F(TablaTest, StartLayoutOn20x10) {
  Napravi(20, 10);
  slucajni = {0, 0};  // the first food lands at (0, 0)
  Pokreni();
  EXPECT_EQ(tabla->pozicijaGlaveX, 10);
  EXPECT_EQ(tabla->pozicijaGlaveY, 7);
  EXPECT_EQ(Kod(10, 7), 1);
  for (int x = 6; x <= 9; ++x) EXPECT_EQ(Kod(x, 7), 21) << x;
  EXPECT_EQ(Kod(5, 7), 11);
  const std::vector<poljeMatrice> rep = {{9, 7}, {8, 7}, {7, 7}, {6, 7}, {5, 7}};
  EXPECT_EQ(tabla->tail, rep);
  EXPECT_EQ(Kod(0, 0), 71);
  EXPECT_EQ(tabla->trenutnaDuzina, 6);
  EXPECT_EQ(tabla->smerKretanja, SmerKretanja::Desno);
  EXPECT_EQ(tabla->prethodniSmerKretanja, SmerKretanja::Desno);

  // Both histories hold 20 copies of the start position.
  ASSERT_EQ(tabla->matriceStanja.size(), 20u);
  ASSERT_EQ(tabla->sviRepovi.size(), 20u);
  std::vector<int> pocetak = tabla->matricaPolja;
  for (size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(tabla->sviRepovi[i], rep);
    // The snapshots were taken before the food was placed.
    std::vector<int> bezHrane = pocetak;
    bezHrane[0] = 0;
    EXPECT_EQ(tabla->matriceStanja[i], bezHrane);
  }

  // The first refresh shows exactly the six snake cells and the food.
  int prikazanih = 0;
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 10; ++y) prikazanih += Vidljivo(x, y) >= 0;
  }
  EXPECT_EQ(prikazanih, 7);
  EXPECT_EQ(Vidljivo(10, 7), 16);  // head facing right
  EXPECT_EQ(Vidljivo(7, 7), 0);    // straight, travelling right
  EXPECT_EQ(Vidljivo(5, 7), 24);   // tail end travelling right
  EXPECT_EQ(Vidljivo(0, 0), 28);   // food

  // Play waits for the countdown: the first step comes after 1.3 s.
  EXPECT_FALSE(KorakZakazan());
  EXPECT_EQ(tabla->brzinaZmije, 0.14500001f);
}

TEST_F(TablaTest, BoardSizeOutsideTheLimitsIsClamped) {
  Napravi(3, 200);
  Pokreni();
  EXPECT_EQ(tabla->sirina(), KontrolaMatriceOsnova::kNajmanjaSirina);
  EXPECT_EQ(tabla->visina(), KontrolaMatriceOsnova::kNajvecaStrana);
  EXPECT_EQ(tabla->matricaPolja.size(), 10u * 64u);
}

TEST(CellCodes, EveryListedCodeHasItsSlotAndOthersNone) {
  const struct {
    int kod;
    int slot;
  } slucajevi[] = {
      {0, -1},  {1, 16},  {2, 17},  {3, 18},  {4, 19},  {11, 24}, {12, 25}, {13, 26},
      {14, 27}, {21, 0},  {22, 1},  {23, 2},  {24, 3},  {31, 4},  {32, 5},  {33, 6},
      {34, 7},  {41, 8},  {42, 9},  {43, 10}, {44, 11}, {51, 12}, {52, 13}, {53, 14},
      {54, 15}, {61, 20}, {62, 21}, {63, 22}, {64, 23}, {71, 28}, {72, 29}, {73, 30},
      {74, 31}, {75, 32}, {76, 33}, {77, 34}, {78, 35}, {79, 36}, {80, 37}, {81, 38},
  };
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.kod);
    ASSERT_TRUE(TipZaKod(s.kod).has_value());
    EXPECT_EQ(SlotZaKod(s.kod), s.slot);
  }
  for (int c : {-1, 5, 10, 15, 20, 25, 35, 45, 55, 60, 65, 70, 82, 89, 90}) {
    EXPECT_FALSE(TipZaKod(c).has_value()) << c;
  }
  EXPECT_EQ(TipZaKod(21), TipParceta::NormalnoDesno);
  EXPECT_EQ(TipZaKod(22), TipParceta::NormalnoLevo);
}

TEST_F(TablaTest, CellViewSwitchesOnlyTheChildrenThatChange) {
  Napravi(10, 5);
  Pokreni();
  ParceTableMT* v = tabla->PrikazPolja(0, 4);
  ASSERT_NE(v, nullptr);
  tabla->PromeniPolje(0, 4, 21);
  EXPECT_EQ(Vidljivo(0, 4), 0);
  tabla->PromeniPolje(0, 4, 21);
  EXPECT_EQ(Vidljivo(0, 4), 0);
  tabla->PromeniPolje(0, 4, 42);
  EXPECT_EQ(Vidljivo(0, 4), 9);
  // An unlisted code and a picture kind outside the enumeration change nothing.
  tabla->PromeniPolje(0, 4, 99);
  EXPECT_EQ(Vidljivo(0, 4), 9);
  v->UkljuciDeo(static_cast<TipParceta>(40));
  v->UkljuciDeo(static_cast<TipParceta>(-1));
  EXPECT_EQ(Vidljivo(0, 4), 9);
  tabla->PromeniPolje(0, 4, 0);
  EXPECT_EQ(Vidljivo(0, 4), -1);
  // A view whose template lacks children does nothing instead of failing.
  v->UkljuciDete(100);
  EXPECT_EQ(v->prethodnoUkljuceno, 100);
  v->IskljuciSve();
  EXPECT_EQ(v->prethodnoUkljuceno, -1);
}

TEST_F(TablaTest, RefreshTouchesOnlyChangedCellsAndRemembersUnlistedCodes) {
  Napravi(10, 5);
  Pokreni();
  Zaustavi();
  // A child switched by hand stays as it is while its cell's code is unchanged.
  ParceTableMT* v = tabla->PrikazPolja(1, 1);
  v->UkljuciDete(5);
  tabla->OsveziSliku();
  EXPECT_EQ(Vidljivo(1, 1), 5);
  tabla->Polje(1, 1) = 99;
  tabla->OsveziSliku();
  EXPECT_EQ(Vidljivo(1, 1), 5);
  EXPECT_EQ(tabla->prethodnamatricaPolja[1 * 5 + 1], 99);
  tabla->Polje(1, 1) = 71;
  tabla->OsveziSliku();
  EXPECT_EQ(Vidljivo(1, 1), 28);
}

TEST_F(TablaTest, RefreshReachesEveryChangedCellWhereverItLies) {
  // 11 x 7 = 77 cells: the last stretch of cells is shorter than the others.
  Napravi(11, 7);
  Pokreni();
  Zaustavi();
  const int n = 11 * 7;
  std::vector<int> pre(n);
  for (int k = 0; k < n; ++k) pre[k] = Vidljivo(k / 7, k % 7);
  // The first and last cells, cells on both sides of every 16th, one in the
  // short last stretch, and one changed and changed back before the refresh.
  const std::vector<int> promenjene = {0, 15, 16, 31, 32, 47, 48, 63, 64, 70, 76};
  for (int k : promenjene) {
    if (tabla->matricaPolja[k] == 0) tabla->matricaPolja[k] = 71;
  }
  tabla->matricaPolja[40] = 71;
  tabla->matricaPolja[40] = tabla->prethodnamatricaPolja[40];
  tabla->OsveziSliku();
  for (int k = 0; k < n; ++k) {
    SCOPED_TRACE(k);
    const bool promenjena =
        std::find(promenjene.begin(), promenjene.end(), k) != promenjene.end() && pre[k] == -1;
    EXPECT_EQ(Vidljivo(k / 7, k % 7), promenjena ? 28 : pre[k]);
    EXPECT_EQ(tabla->prethodnamatricaPolja[k], tabla->matricaPolja[k]);
  }
}

TEST_F(TablaTest, CellViewsSitOnTheBoardGrid) {
  Napravi(20, 20);
  Pokreni();
  const engine::Vec3 a = tabla->matricaObjekata[0]->position();
  EXPECT_FLOAT_EQ(a.x, -2.2296f);
  EXPECT_FLOAT_EQ(a.y, -0.4702f);
  const engine::Vec3 b = tabla->matricaObjekata[19 * 20 + 19]->position();
  EXPECT_NEAR(b.x - a.x, 19 * 0.2345f, 1e-5);
  EXPECT_NEAR(b.y - a.y, 19 * 0.2344f, 1e-5);
  for (auto* o : tabla->matricaObjekata) EXPECT_EQ(o->parent(), tabla->drzacTable);
}

}  // namespace
}  // namespace tabla_test
