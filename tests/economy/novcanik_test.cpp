// The coin wallet: the stored balance and lifetime total, the earned-coins
// bookkeeping and its achievement, and the counting animation on every counter.

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "common/kljucevi.h"
#include "koini_pomoc.h"

namespace koini_test {
namespace {

using Niz = std::vector<std::string>;

// `od`, `od + korak`, ... up to and including `do_`.
void Dodaj(std::vector<int>& v, int od, int do_, int korak) {
  // The sign of `korak` picks the comparison. `do_` is appended only if the steps land on it
  // exactly, and `korak` must not be 0, since x would then never move towards the end.
  for (int x = od; korak > 0 ? x <= do_ : x >= do_; x += korak) v.push_back(x);
}

class NovcanikTest : public KoiniTest {};

TEST_F(NovcanikTest, FreshInstallShowsZeroAndAStoredBalanceShowsAtOnce) {
  struct Slucaj {
    const char* ime;
    bool sacuvan;
    int stanje;
  };
  for (const Slucaj& c : {Slucaj{"fresh", false, 0}, Slucaj{"stored", true, 1250}}) {
    SCOPED_TRACE(c.ime);
    // Clears the store and the class-level balance, so the second case does not start from the
    // first. It has to come before SetInt, because it replaces the store that SetInt writes to.
    NoviEngine();
    if (c.sacuvan) prefs().SetInt(kljuc::kBrojKoina, c.stanje);
    CoinsKontrolerMT& n = Novcanik();
    // Adding the component does not read the store yet; that happens in the next frame, so even
    // the case with 1250 stored still has 100 here.
    EXPECT_EQ(CoinsKontrolerMT::brojKoina, 100) << "the class-level value before the wallet starts";
    Kadrovi(1);
    EXPECT_EQ(CoinsKontrolerMT::brojKoina, c.stanje);
    EXPECT_EQ(n.trenutnoPrikazanBroj, c.stanje);
    // Cifre gives -1 for a blank digit, so the fresh case passes only if all four places show a 0.
    EXPECT_EQ(Cifre(), c.stanje);
    EXPECT_EQ(n.brojCoinaSobeText->text(), std::to_string(c.stanje));
    EXPECT_EQ(n.brojCoinaTextovi[0]->text(), std::to_string(c.stanje));
  }
}

TEST_F(NovcanikTest, EatingStoresBalanceAndTotalTogetherAndPlaysTheCoinSound) {
  prefs().SetInt(kljuc::kBrojKoina, 7);
  prefs().SetInt(kljuc::kUkupnaZarada, 40);
  Novcanik();
  Kadrovi(1);
  // Drops the messages and store snapshots of the setup, so the exact checks below see the effects
  // of DodajPare alone.
  Poruke();
  snimci.clear();

  scena().SendByName("CoinsKontroler", "DodajPare", 2);

  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 9);
  EXPECT_EQ(prefs().GetInt(kljuc::kBrojKoina), 9);
  EXPECT_EQ(prefs().GetInt(kljuc::kUkupnaZarada), 42);
  // One write holds both: no moment has one without the other.
  ASSERT_EQ(snimci.size(), 1u);
  // The bus also records the test's own send, which is why it comes first in the list.
  EXPECT_EQ(Poruke(), (Niz{"CoinsKontroler DodajPare 2", "ZvuciSve PustiZvuk 10"}));
}

TEST_F(NovcanikTest, LifetimeTotalOnlyGrowsAndTheAchievementIsSentAgainFrom300On) {
  Novcanik();
  Kadrovi(1);
  Poruke();
  struct Krok {
    const char* handler;
    int koliko;
    int ukupno;
    bool dostignuce;
  };
  // `ukupno` accumulates over the rows: 250 + 49 = 299 stays below the threshold and 1 more
  // reaches 300. The -500 and 0 rows leave 301 unchanged but still send the achievement.
  const Krok koraci[] = {
      {"Zaradio", 250, 250, false}, {"DodajPare", 49, 299, false}, {"Zaradio", 1, 300, true},
      {"DodajPare", 1, 301, true},  {"Zaradio", -500, 301, true},  {"Zaradio", 0, 301, true},
  };
  for (const Krok& k : koraci) {
    SCOPED_TRACE(std::string(k.handler) + " " + std::to_string(k.koliko));
    const int pre = CoinsKontrolerMT::brojKoina;
    scena().SendByName("CoinsKontroler", k.handler, k.koliko);
    EXPECT_EQ(prefs().GetInt(kljuc::kUkupnaZarada), k.ukupno);
    // Poruke empties the record, so a sound or achievement from an earlier step cannot satisfy the
    // checks of this one.
    const Niz p = Poruke();
    const bool poslato = std::find(p.begin(), p.end(), "GooglePlay DostigaoEarn300") != p.end();
    EXPECT_EQ(poslato, k.dostignuce);
    EXPECT_NE(std::find(p.begin(), p.end(), "ZvuciSve PustiZvuk 10"), p.end());
    // Zaradio is bookkeeping only; DodajPare also credits.
    EXPECT_EQ(CoinsKontrolerMT::brojKoina,
              pre + (std::string(k.handler) == "DodajPare" ? k.koliko : 0));
  }
}

TEST_F(NovcanikTest, SpendingLowersAndStoresWithoutSoundOrTotal) {
  prefs().SetInt(kljuc::kBrojKoina, 700);
  Novcanik();
  Kadrovi(1);
  Poruke();
  scena().SendByName("CoinsKontroler", "PotrosiPare", 600);
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 100);
  EXPECT_EQ(prefs().GetInt(kljuc::kBrojKoina), 100);
  // The store began without this key, so spending must not even create it.
  EXPECT_FALSE(prefs().HasKey(kljuc::kUkupnaZarada));
  EXPECT_EQ(Poruke(), (Niz{"CoinsKontroler PotrosiPare 600"}));
}

TEST_F(NovcanikTest, HugeAmountsSaturateInsteadOfWrappingAround) {
  Novcanik();
  Kadrovi(1);
  scena().SendByName("CoinsKontroler", "DodajPare", INT_MAX);
  // The balance is already INT_MAX from the first credit, so a plain int addition would overflow
  // here.
  scena().SendByName("CoinsKontroler", "DodajPare", INT_MAX);
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, INT_MAX);
  EXPECT_EQ(prefs().GetInt(kljuc::kUkupnaZarada), INT_MAX);
  // Spending INT_MIN amounts to a credit of 2147483648, one more than an int holds, so it cannot
  // simply be negated.
  scena().SendByName("CoinsKontroler", "PotrosiPare", INT_MIN);
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, INT_MAX);
}

TEST_F(NovcanikTest, CountersRunDownFrom1250To50InStepsOf10Then5Then1) {
  prefs().SetInt(kljuc::kBrojKoina, 1250);
  CoinsKontrolerMT& n = Novcanik();
  Kadrovi(1);
  scena().SendByName("CoinsKontroler", "PotrosiPare", 1200);

  std::vector<int> ocekivano;
  Dodaj(ocekivano, 1240, 150, -10);
  // At 150 the distance is exactly 100, so fives take over; at 60 it is 10, so ones do.
  Dodaj(ocekivano, 145, 60, -5);
  Dodaj(ocekivano, 59, 50, -1);
  EXPECT_EQ(DoMirovanja(), ocekivano);
  EXPECT_EQ(Cifre(), 50);
  EXPECT_EQ(n.brojCoinaSobeText->text(), "50");
  EXPECT_EQ(n.brojCoinaTextovi[0]->text(), "50");
  // DoMirovanja stops at the first match, so only further frames can show that the value stays
  // put.
  Kadrovi(5);
  EXPECT_EQ(n.trenutnoPrikazanBroj, 50) << "the counters rest at the balance";
}

TEST_F(NovcanikTest, CountersRunUpAfterACreditOf100) {
  prefs().SetInt(kljuc::kBrojKoina, 50);
  Novcanik();
  Kadrovi(1);
  scena().SendByName("CoinsKontroler", "DodajPare", 100);

  // 100 away is not more than 100: fives until 10 away, then ones.
  std::vector<int> ocekivano;
  Dodaj(ocekivano, 55, 140, 5);
  Dodaj(ocekivano, 141, 150, 1);
  EXPECT_EQ(DoMirovanja(), ocekivano);
  EXPECT_EQ(Cifre(), 150);

  // From 0 to 250: tens while more than 100 short.
  scena().SendByName("CoinsKontroler", "PotrosiPare", 150);
  // Lets the counter settle at 0, so the next run starts from there.
  DoMirovanja();
  scena().SendByName("CoinsKontroler", "DodajPare", 250);
  const std::vector<int> prikazi = DoMirovanja();
  // Guards the iterator range and back() below against a run that is too short.
  ASSERT_GE(prikazi.size(), 3u);
  EXPECT_EQ((std::vector<int>(prikazi.begin(), prikazi.begin() + 3)),
            (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(prikazi.back(), 250);
}

TEST_F(NovcanikTest, CounterStepsAtMostEvery10MillisecondsOnFastFrames) {
  CoinsKontrolerMT& n = Novcanik();
  Kadrovi(1);
  // Starts the interval at a known moment, so the frame on which the first step falls is fixed.
  n.vremePromene = eng->time().time();
  scena().SendByName("CoinsKontroler", "DodajPare", 5);
  // Frames of 4 ms: the shown value may move only when more than 0.01 s
  // passed since it last moved, so on one frame out of three.
  std::vector<int> prikazi;
  for (int i = 0; i < 20; ++i) {
    eng->Frame(0.004);
    prikazi.push_back(n.trenutnoPrikazanBroj);
  }
  // At 4 and 8 ms nothing moves, at 12 ms the value becomes 1, and the fifth step falls on frame
  // 15, after which it rests.
  EXPECT_EQ(prikazi,
            (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5}));
}

TEST(SledeciPrikazTest, StepSizesAtTheirBorders) {
  struct Slucaj {
    int prikazano, balans, sledece;
  };
  // Distances of 101, 100, 11 and 10 sit on both sides of each border, counting up and down. In
  // the rows with INT_MIN or INT_MAX the distance itself exceeds an int: from -1 to INT_MAX it is
  // 2147483648, yet the step must still be 10.
  for (const Slucaj& c :
       {Slucaj{0, 101, 10}, Slucaj{0, 100, 5}, Slucaj{0, 11, 5}, Slucaj{0, 10, 1},
        Slucaj{101, 0, 91}, Slucaj{100, 0, 95}, Slucaj{11, 0, 6}, Slucaj{10, 0, 9}, Slucaj{7, 7, 7},
        Slucaj{-3, 0, -2}, Slucaj{INT_MIN, INT_MAX, INT_MIN + 10},
        Slucaj{INT_MAX, INT_MIN, INT_MAX - 10}, Slucaj{-1, INT_MAX, 9}}) {
    SCOPED_TRACE(std::to_string(c.prikazano) + " -> " + std::to_string(c.balans));
    EXPECT_EQ(SledeciPrikaz(c.prikazano, c.balans), c.sledece);
  }
}

}  // namespace
}  // namespace koini_test
