// Theme 3, the special food's life and the rewind: a one-cell special with
// its kind indicator and countdown text that free-cell steps count down, the
// eating that switches it off around the head, and the rewind that shows each
// board with its own tail snapshot, then revives with a true length counter.
#include "common/stanje_igre.h"
#include "tema_pomoc.h"

namespace tema_test {
namespace {

class ExpertTokTest : public TemaTest {
 protected:
  void SetUp() override {
    t = &Boje();
    Pokreni();
  }
  KontrolaMatriceExpert* t = nullptr;
};

TEST_F(ExpertTokTest, CountdownTextHasTwoDigitsAndIsEmptyWhenOff) {
  const struct {
    int n;
    const char* tekst;
  } slucajevi[] = {{25, "25"}, {10, "10"}, {9, "09"}, {1, "01"}, {0, "00"}, {-1, ""}, {-9, ""}};
  for (auto& s : slucajevi) {
    t->PostaviBrojZaSpecijalku(s.n);
    EXPECT_EQ(Tekst(t->vremeSpec), s.tekst) << s.n;
  }
}

TEST_F(ExpertTokTest, FifthFoodPlacesAOneCellSpecialThatFreeStepsCountDown) {
  Postavi(Red(2, ". 11 21 21 21 61 71 . . ."));
  t->brojPojedenih = 4;
  // The special at (0, 0) of kind 2, then the next food at (9, 4) in colour 3.
  slucajni = {0, 0, 2, 9, 4, 3};
  t->Move();
  EXPECT_EQ(Kod(0, 0), 74);
  EXPECT_EQ(Vidljivo(0, 0), 31);
  EXPECT_EQ(BojaPolja(0, 0), KontrolaMatriceExpert::kBezBoje);
  EXPECT_EQ(Kod(9, 4), 71);
  EXPECT_EQ(Tekst(t->vremeSpec), "25");
  EXPECT_EQ(spec3->Prikazano(), 2);
  const BoardReport r = t->Izvestaj();
  ASSERT_TRUE(r.specijalka.has_value());
  EXPECT_TRUE(r.specijalka->aktivna);
  EXPECT_EQ(r.specijalka->koraka, 25);
  EXPECT_EQ(r.specijalka->x, 0);
  EXPECT_EQ(r.specijalka->y, 0);

  // Round the row: only free-cell steps count, the grace step does not.
  for (int korak = 1; korak <= 25; ++korak) {
    SCOPED_TRACE(korak);
    if (korak == 10) {
      t->smerKretanja = SmerKretanja::Levo;  // into the neck
      t->Move();
      EXPECT_TRUE(t->naSamrti);
      EXPECT_EQ(t->brojKorakaSpecijalka, 16);
      t->smerKretanja = SmerKretanja::Desno;
    }
    t->Move();
    ASSERT_FALSE(t->naSamrti);
    EXPECT_EQ(ProveriZmiju(*t), "");
    if (korak == 16) {
      EXPECT_EQ(Tekst(t->vremeSpec), "09");
    }
    if (korak == 24) {
      EXPECT_EQ(Kod(0, 0), 74);
    }
  }
  EXPECT_EQ(Kod(0, 0), 0);
  EXPECT_EQ(Tekst(t->vremeSpec), "");
  EXPECT_EQ(spec3->Prikazano(), -1);
  EXPECT_FALSE(t->specijalkaAktivna);
  EXPECT_EQ(t->brojKorakaSpecijalka, -1);
}

TEST_F(ExpertTokTest, EatingTheSpecialKeepsTheHeadAndSwitchesItOff) {
  Postavi(Red(2, ". 11 21 21 21 61 74 . . ."));
  t->specijalkaAktivna = true;
  t->trenutnaSpecijalkaX = 6;
  t->trenutnaSpecijalkaY = 2;
  t->brojKorakaSpecijalka = 12;
  t->PostaviBrojZaSpecijalku(12);
  spec3->UkljuciDete(2);
  Poruke();
  t->Move();
  EXPECT_EQ(Kod(6, 2), 1);
  EXPECT_EQ(t->pozicijaGlaveX, 6);
  EXPECT_FALSE(t->specijalkaAktivna);
  EXPECT_EQ(Tekst(t->vremeSpec), "");
  EXPECT_EQ(spec3->Prikazano(), -1);
  EXPECT_EQ(t->trenutanScore, 30);
  EXPECT_EQ(Tekst(t->scoreText), "30");
  const auto p = Poruke();
  EXPECT_EQ(Opisi(p),
            (std::vector<std::string>{"CoinsKontroler DodajPare 2", "ZvuciSve PustiZvuk 5"}));
  // The food count is untouched and no new food comes with a special.
  EXPECT_EQ(t->brojPojedenih, 0);
  EXPECT_EQ(t->brojSvihPojedenih, 1);
  EXPECT_TRUE(Hrana().empty());
}

TEST_F(ExpertTokTest, OrdinaryFoodScoresFiveWithSoundNine) {
  Postavi(Red(2, ". 11 21 21 21 61 71 . . ."));
  slucajni = {0, 0, 4};
  Poruke();
  t->Move();
  EXPECT_EQ(Tekst(t->scoreText), "5");
  const auto p = Poruke();
  EXPECT_EQ(Opisi(p),
            (std::vector<std::string>{"CoinsKontroler DodajPare 1", "ZvuciSve PustiZvuk 9"}));
  EXPECT_EQ(t->trenutnaBoja, 4);
}

TEST_F(ExpertTokTest, RewindShowsEveryBoardWithItsOwnTailAndRevivesTrue) {
  Postavi(Red(2, ". 11 21 21 21 61 74 71 . ."));
  t->trenutnaDuzina = 5;
  t->bojeRepova = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  t->matriceStanja.Isprazni();
  t->sviRepovi.Isprazni();
  t->matriceStanja.Umetni(t->matricaPolja);
  t->sviRepovi.Umetni(t->tail);
  const std::vector<int> pocetak = t->matricaPolja;
  const std::vector<poljeMatrice> pocetniRep = t->tail;
  slucajni = {0, 0, 0};
  // Longer, food, three growing steps, one moving step, then the snake turns
  // into its neck twice: a grace step and the end.
  using S = SmerKretanja;
  for (S s : {S::Desno, S::Desno, S::Gore, S::Gore, S::Gore, S::Gore, S::Dole, S::Dole}) {
    t->smerKretanja = s;
    t->Move();
  }
  ASSERT_TRUE(t->krajIgre);
  const size_t n = t->matriceStanja.size();
  EXPECT_EQ(n, 8u);
  EXPECT_EQ(t->sviRepovi.size(), 8u);
  // A special recorded where the rewound snake will lie must not cut it.
  t->specijalkaAktivna = true;
  t->trenutnaSpecijalkaX = 3;
  t->trenutnaSpecijalkaY = 2;

  t->VratiZmiju();
  // Every frame of the rewind shows one board of the history together with
  // the tail snapshot of the same index, and every board is shown.
  std::vector<bool> prikazan(n, false);
  for (int kadar = 0; t->krajIgre && kadar < 120; ++kadar) {
    SCOPED_TRACE(kadar);
    bool par = false;
    for (size_t i = 0; i < n; ++i) {
      if (t->matricaPolja == t->matriceStanja[i] && t->tail == t->sviRepovi[i]) {
        prikazan[i] = true;
        par = true;
      }
    }
    EXPECT_TRUE(par);
    EXPECT_EQ(ProveriZmiju(*t, Glava::NaTabli), "");
    for (size_t i = 0; i + 1 < t->tail.size(); ++i) {
      EXPECT_EQ(BojaPolja(t->tail[i].x, t->tail[i].y), t->bojeRepova[i]) << i;
    }
    Kadrovi(1);
  }
  EXPECT_EQ(prikazan, std::vector<bool>(n, true));
  EXPECT_FALSE(t->krajIgre);
  EXPECT_EQ(t->tail, pocetniRep);
  // The oldest board still holds its food, so none was added.
  EXPECT_EQ(t->matricaPolja, pocetak);
  EXPECT_EQ(ProveriZmiju(*t), "");
  // The length at death was 10 and stays through the revive, as the score
  // and the speed do, though the snake put back has 5 cells; a food eaten
  // next counts on from there.
  EXPECT_EQ(StanjeKomunikacije::trenutnaDuzina, 10);
  EXPECT_EQ(t->trenutnaDuzina, 10);
  EXPECT_FALSE(t->specijalkaAktivna);
  EXPECT_EQ(Tekst(t->vremeSpec), "");
  // The growth counter outlives the revive.
  EXPECT_EQ(t->brojkaHrane, -1);
}

}  // namespace
}  // namespace tema_test
