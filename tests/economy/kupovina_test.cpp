// Buying a locked theme: the balance check, the order record - select -
// charge, nothing offered for no theme, and what a kill between any two
// writes of the purchase would leave.

#include <string>
#include <vector>

#include "common/kljucevi.h"
#include "common/teme.h"
#include "economy/kupovina_teme.h"
#include "koini_pomoc.h"

namespace koini_test {
namespace {

using Niz = std::vector<std::string>;

// The start screen's side of a purchase, written the way the start screen
// writes it: the record, then the theme, each on its own.
class StartniEkranDvojnik : public engine::Component {
 public:
  StartniEkranDvojnik() {
    // Theme 0 gets no handler. The number in the message is one above the theme's index: theme 2
    // is announced as KupioTemu3, the name the purchase sends.
    for (int k = 1; k < tema::kBrojTema; ++k) {
      On("KupioTemu" + std::to_string(k + 1), [this, k] {
        // Record and selection go out as two writes, so a snapshot can fall between them, and the
        // kill test below depends on seeing that.
        prefs().SetString(tema::Tema(k).kljucKupovine, "aa");
        StanjePocetnogEkrana::temaBroj = k;
        prefs().SetInt(kljuc::kTemaBroj, k);
      });
    }
  }
};

class KupovinaTest : public KoiniTest {
 protected:
  // The balance is stored before the wallet is built, because the wallet takes it over in its
  // first frame. Messages and snapshots are emptied last, so what a test reads afterwards comes
  // from the purchase alone.
  void Pripremi(int stanje) {
    prefs().SetInt(kljuc::kBrojKoina, stanje);
    Novcanik();
    scena().Create("0PocetniEkran").Add<StartniEkranDvojnik>();
    Kadrovi(1);
    Poruke();
    snimci.clear();
  }
};

TEST_F(KupovinaTest, ExactBalanceBuysEachThemeAndLeavesZero) {
  for (int k = 1; k < tema::kBrojTema; ++k) {
    const tema::OpisTeme& t = tema::Tema(k);
    SCOPED_TRACE(t.dugme);
    // A new engine for each theme keeps the previous theme's record and spent balance out of this
    // round.
    NoviEngine();
    Pripremi(t.cena);
    EXPECT_EQ(kupovina::KupiTemu(scena(), k), kupovina::Ishod::Kupljeno);
    EXPECT_EQ(CoinsKontrolerMT::brojKoina, 0);
    EXPECT_EQ(prefs().GetInt(kljuc::kBrojKoina, -1), 0);
    EXPECT_EQ(prefs().GetString(t.kljucKupovine), "aa");
    EXPECT_EQ(prefs().GetInt(kljuc::kTemaBroj, -1), k);
    EXPECT_EQ(StanjePocetnogEkrana::temaBroj, k);
    const Niz p = Poruke();
    // Further messages may follow, so only the first two are pinned: the start screen hears of the
    // purchase before the wallet is told to charge.
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p[0], "0PocetniEkran KupioTemu" + std::to_string(k + 1));
    EXPECT_EQ(p[1], "CoinsKontroler PotrosiPare " + std::to_string(t.cena));
  }
}

// Theme 2 costs 600, so 599 is the highest balance that must be refused.
TEST_F(KupovinaTest, OneCoinShortAsksForTheNotEnoughDialogAndChargesNothing) {
  Pripremi(599);
  EXPECT_EQ(kupovina::KupiTemu(scena(), 2), kupovina::Ishod::NemaDovoljno);
  EXPECT_EQ(Poruke(), (Niz{"KontrolaProtokaKrozEkrane UpaliNotEnoughtDijalog"}));
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 599);
  EXPECT_TRUE(snimci.empty()) << "nothing was written";
}

TEST_F(KupovinaTest, NoThemeToBuyOffersNothingAndChargesNothing) {
  Pripremi(5000);
  prefs().SetString(kljuc::kKupljenaTema3, "aa");
  snimci.clear();
  // Below the first theme on sale, theme 0 itself, theme 2 whose record was just stored, and two
  // indexes past the end. With 5000 coins, more than enough for theme 2, no refusal can come from
  // the balance.
  for (int k : {-1, 0, 2, 4, 1000}) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(kupovina::MozeSeKupiti(scena(), k));
    EXPECT_EQ(kupovina::KupiTemu(scena(), k), kupovina::Ishod::BezPonude);
  }
  EXPECT_TRUE(Poruke().empty());
  EXPECT_TRUE(snimci.empty());
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 5000);
}

TEST_F(KupovinaTest, AKillBetweenAnyTwoWritesKeepsRecordAndChargeTogether) {
  Pripremi(1250);
  ASSERT_EQ(kupovina::KupiTemu(scena(), 3), kupovina::Ishod::Kupljeno);
  ASSERT_FALSE(snimci.empty());
  // Each snapshot is the whole store after one write, which is what a restart would find if the
  // process died right there.
  for (size_t i = 0; i < snimci.size(); ++i) {
    SCOPED_TRACE("after write " + std::to_string(i + 1));
    const Sadrzaj& s = snimci[i];
    const bool zapis = s.count(std::string(kljuc::kKupljenaTema4)) > 0;
    const int stanje = std::get<int>(s.at(std::string(kljuc::kBrojKoina)));
    // Theme 3 costs 1200, so 1250 becomes 50. A snapshot must show either the old balance with no
    // record or the new balance with it.
    EXPECT_EQ(stanje, zapis ? 50 : 1250) << "a record without its charge or the reverse";
    // The selection has to be there as soon as the record is, not one write later.
    if (zapis) {
      EXPECT_EQ(std::get<int>(s.at(std::string(kljuc::kTemaBroj))), 3);
    }
  }
  EXPECT_EQ(DoMirovanja().back(), 50);
}

TEST_F(KupovinaTest, WithoutTheWalletOrTheStartScreenTheClassValuesStillFollowTheStore) {
  prefs().SetInt(kljuc::kBrojKoina, 200);
  // No wallet runs here to load the stored balance, so the class value is set by hand to match it.
  CoinsKontrolerMT::brojKoina = 200;
  EXPECT_EQ(kupovina::KupiTemu(scena(), 1), kupovina::Ishod::Kupljeno);
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 0);
  EXPECT_EQ(prefs().GetInt(kljuc::kBrojKoina, -1), 0);
  EXPECT_EQ(StanjePocetnogEkrana::temaBroj, 1);
}

}  // namespace
}  // namespace koini_test
