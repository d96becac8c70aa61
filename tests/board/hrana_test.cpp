// Food and special food: placement searches, eating either half, the
// 25-step counter with its timeout, overlapping specials and the counters
// that bring a special.
#include "tabla_pomoc.h"

namespace tabla_test {
namespace {

// Two digits of the special counter as a number, -1 when hidden.
int Brojac(const JednaBrojkaMT* d, const JednaBrojkaMT* j) {
  if (d->Prikazano() < 0 && j->Prikazano() < 0) return -1;
  return d->Prikazano() * 10 + j->Prikazano();
}

class HranaTest : public TablaTest {
 protected:
  void SetUp() override {
    Napravi(10, 5);
    Pokreni();
  }
  // Places a special food whose left half lands on (x, y), of kind k.
  void Specijalka(int x, int y, int k) {
    slucajni = {x, y, k};
    tabla->PostaviSpecijalnuHranu();
  }
  int BrojacSpecijalke() const { return Brojac(desetice, jedinice); }
};

TEST_F(HranaTest, SpecialFoodIsPlacedWithCounterAndIndicator) {
  Postavi(Red(2, ". . . . 11 21 21 21 1 ."));
  Specijalka(3, 0, 2);
  EXPECT_EQ(Kod(3, 0), 76);
  EXPECT_EQ(Kod(4, 0), 77);
  EXPECT_TRUE(tabla->specijalkaAktivna);
  EXPECT_EQ(tabla->trenutnaSpecijalkaX, 3);
  EXPECT_EQ(tabla->trenutnaSpecijalkaY, 0);
  EXPECT_EQ(tabla->brojKorakaSpecijalka, 25);
  EXPECT_EQ(BrojacSpecijalke(), 25);
  EXPECT_EQ(indikator->Prikazano(), 2);
  // The left half is drawn from all columns but the last three.
  ASSERT_GE(opsezi.size(), 3u);
  EXPECT_EQ(opsezi[opsezi.size() - 3], std::make_pair(0, 7));
  EXPECT_EQ(opsezi[opsezi.size() - 2], std::make_pair(0, 5));
  EXPECT_EQ(opsezi[opsezi.size() - 1], std::make_pair(0, 5));
}

TEST_F(HranaTest, EatingEitherHalfRemovesBothAndScoresThirty) {
  const struct {
    const char* ime;
    Slika slika;
    poljeMatrice glava;
    poljeMatrice drugaPolovina;
  } slucajevi[] = {
      {"left half from the left", Red(2, ". 11 21 21 21 61 72 73 . ."), {6, 2}, {7, 2}},
      {"right half from the right", Red(2, ". . 72 73 62 22 22 22 12 ."), {3, 2}, {2, 2}},
  };
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    SetUp();
    Postavi(s.slika);
    // A special counting down whose cells are not recorded: only the step's
    // own rule can empty the other half.
    tabla->specijalkaAktivna = true;
    tabla->PostaviBrojZaSpecijalku(12);
    indikator->UkljuciDete(0);
    Poruke();
    slucajni = {};
    const int izvucenoPre = izvucenih;
    tabla->Move();
    EXPECT_EQ(tabla->pozicijaGlaveX, s.glava.x);
    const int glava = Kod(s.glava.x, s.glava.y);
    EXPECT_TRUE(glava == 1 || glava == 2 || glava == 61 || glava == 62) << glava;
    EXPECT_EQ(Kod(s.drugaPolovina.x, s.drugaPolovina.y), 0);
    EXPECT_EQ(tabla->trenutanScore, 30);
    EXPECT_EQ(tabla->trenutnaDuzina, 7);
    EXPECT_FALSE(tabla->specijalkaAktivna);
    EXPECT_EQ(tabla->trenutnaSpecijalkaX, -1);
    EXPECT_EQ(BrojacSpecijalke(), -1);
    EXPECT_EQ(indikator->Prikazano(), -1);
    // A special brings no new ordinary food and counts as no ordinary food.
    EXPECT_EQ(izvucenih, izvucenoPre);
    EXPECT_EQ(tabla->brojPojedenih, 0);
    EXPECT_EQ(tabla->brojSvihPojedenih, 1);
    const auto p = Poruke();
    EXPECT_EQ(Za(p, "CoinsKontroler"), std::vector<std::string>{"DodajPare 2"});
    EXPECT_EQ(Za(p, "ZvuciSve"), std::vector<std::string>{"PustiZvuk 5"});
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].to, "CoinsKontroler");
    // The bulge follows in the cell of the eaten half.
    tabla->Move();
    EXPECT_GE(Kod(s.glava.x, s.glava.y), 41);
    EXPECT_LE(Kod(s.glava.x, s.glava.y), 42);
  }
}

TEST_F(HranaTest, CounterRunsDownOnFreeStepsOnlyAndTimesOut) {
  Postavi(Red(4, ". . . . 11 21 21 21 1 ."));
  Specijalka(0, 0, 4);
  ASSERT_EQ(Kod(0, 0), 80);
  // A food ahead and a grace step do not count.
  tabla->Polje(9, 4) = 71;
  slucajni = {9, 1};
  tabla->Move();
  EXPECT_EQ(tabla->brojKorakaSpecijalka, 25);
  EXPECT_EQ(BrojacSpecijalke(), 25);
  tabla->smerKretanja = SmerKretanja::Levo;  // the neck: a collision
  tabla->Move();
  ASSERT_TRUE(tabla->naSamrti);
  EXPECT_EQ(BrojacSpecijalke(), 25);
  tabla->smerKretanja = SmerKretanja::Desno;
  for (int korak = 24; korak >= 1; --korak) {
    tabla->Move();
    ASSERT_FALSE(tabla->naSamrti) << korak;
    EXPECT_EQ(BrojacSpecijalke(), korak);
    EXPECT_EQ(Kod(0, 0), 80);
  }
  EXPECT_EQ(desetice->Prikazano(), 0);  // a leading zero shows: 01
  tabla->Move();
  EXPECT_FALSE(tabla->specijalkaAktivna);
  EXPECT_EQ(Kod(0, 0), 0);
  EXPECT_EQ(Kod(1, 0), 0);
  EXPECT_EQ(BrojacSpecijalke(), -1);
  EXPECT_EQ(indikator->Prikazano(), -1);
  EXPECT_EQ(tabla->brojKorakaSpecijalka, 1);
}

TEST_F(HranaTest, ANewSpecialLeavesTheOlderPairWhoseEatingClearsBoth) {
  Postavi(Red(2, ". 11 21 21 21 1 . 74 75 ."));
  Specijalka(2, 0, 3);
  ASSERT_EQ(Kod(2, 0), 78);
  tabla->Move();  // a free step counts the newer special only
  EXPECT_EQ(BrojacSpecijalke(), 24);
  EXPECT_EQ(Kod(7, 2), 74);
  tabla->Move();  // eats the older pair
  EXPECT_EQ(tabla->trenutanScore, 30);
  EXPECT_EQ(Kod(8, 2), 0);
  EXPECT_EQ(Kod(2, 0), 0);
  EXPECT_EQ(Kod(3, 0), 0);
  EXPECT_FALSE(tabla->specijalkaAktivna);
  EXPECT_EQ(BrojacSpecijalke(), -1);
}

TEST_F(HranaTest, EveryFifthOrdinaryFoodBelowThreeHundredBringsASpecialFirst) {
  const struct {
    int pre;
    bool specijalka;
  } slucajevi[] = {{4, true}, {9, true}, {294, true}, {5, false}, {299, false}, {304, false}};
  for (auto& s : slucajevi) {
    SCOPED_TRACE(s.pre);
    SetUp();
    Postavi(Red(2, ". 11 21 21 21 61 71 . . ."));
    tabla->brojPojedenih = s.pre;
    // The special is searched before the new ordinary food.
    slucajni = s.specijalka ? std::deque<int>{2, 0, 1, 9, 0} : std::deque<int>{9, 0};
    tabla->Move();
    EXPECT_EQ(tabla->brojPojedenih, s.pre + 1);
    EXPECT_EQ(tabla->specijalkaAktivna, s.specijalka);
    EXPECT_EQ(Kod(2, 0), s.specijalka ? 74 : 0);
    EXPECT_EQ(Kod(9, 0), 71);
    EXPECT_TRUE(slucajni.empty());
  }
}

TEST_F(HranaTest, FreeCellSearchTestsFortyCellsThenGivesUp) {
  Zaustavi();
  // Every cell taken but (3, 3).
  tabla->matricaPolja.assign(tabla->matricaPolja.size(), 21);
  tabla->Polje(3, 3) = 0;

  const int pre = izvucenih;
  for (int i = 0; i < 41; ++i) slucajni.insert(slucajni.end(), {0, 0});
  tabla->PostaviObicnuHranu();
  EXPECT_EQ(Kod(3, 3), 0);
  EXPECT_EQ(izvucenih - pre, 82);  // the 41st pair is drawn, then the search gives up
  EXPECT_EQ(tabla->dubinaRekurzije, 41);

  slucajni.clear();
  for (int i = 0; i < 39; ++i) slucajni.insert(slucajni.end(), {1, 1});
  slucajni.insert(slucajni.end(), {3, 3});
  tabla->PostaviObicnuHranu();
  EXPECT_EQ(Kod(3, 3), 71);
  EXPECT_EQ(tabla->dubinaRekurzije, 40);
}

TEST_F(HranaTest, NoSpecialWithoutTwoAdjacentFreeCellsOutsideTheLastColumns) {
  Zaustavi();
  tabla->matricaPolja.assign(tabla->matricaPolja.size(), 0);
  // Free pairs exist only across the last three columns and every other
  // column elsewhere.
  for (int x = 0; x < 7; x += 2) {
    for (int y = 0; y < 5; ++y) tabla->Polje(x + 1, y) = 21;
  }
  tabla->specijalkaAktivna = false;
  tabla->PostaviSpecijalnuHranu();
  EXPECT_FALSE(tabla->specijalkaAktivna);
  EXPECT_EQ(tabla->trenutnaSpecijalkaX, -1);
  for (int c : tabla->matricaPolja) EXPECT_FALSE(kod::JeSpecijalka(c));
  EXPECT_EQ(tabla->dubinaRekurzije, 41);
}

TEST_F(HranaTest, ReviveSwitchesTheSpecialOffWithoutEmptyingOtherCells) {
  // After a rewind the recorded cells may hold the snake: only special food
  // is emptied.
  Postavi(Red(2, ". . . . 11 21 21 21 1 ."));
  tabla->specijalkaAktivna = true;
  tabla->trenutnaSpecijalkaX = 5;
  tabla->trenutnaSpecijalkaY = 2;
  tabla->UgasiSpecijalku();
  EXPECT_EQ(Kod(5, 2), 21);
  EXPECT_EQ(Kod(6, 2), 21);
  EXPECT_TRUE(tabla->specijalkaAktivna);  // left to its callers
  EXPECT_EQ(tabla->brojKorakaSpecijalka, 1);
  // The next free step counts the remaining 1 down and switches it off again.
  tabla->Move();
  EXPECT_FALSE(tabla->specijalkaAktivna);
  EXPECT_EQ(BrojacSpecijalke(), -1);
}

}  // namespace
}  // namespace tabla_test
