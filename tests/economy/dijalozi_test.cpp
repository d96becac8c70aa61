// The purchase dialogs: the question for the theme being bought, the three
// buttons of the confirmation, the two of the not-enough dialog, Escape, and
// the report to the switcher when a dialog closes.

#include <string>
#include <vector>

#include "common/kljucevi.h"
#include "economy/dijalozi_kupovine.h"
#include "engine/input.h"
#include "koini_pomoc.h"

namespace koini_test {
namespace {

using Niz = std::vector<std::string>;

class DijaloziTest : public KoiniTest {
 protected:
  // The balance is stored before the wallet is created, because the wallet starts in the frame run
  // below. Both dialogs begin inactive, so a test decides when one opens. The last call discards
  // messages from the setup, leaving only those a test causes.
  void Napravi(int stanje, int kupovina) {
    prefs().SetInt(kljuc::kBrojKoina, stanje);
    Novcanik();
    StanjePocetnogEkrana::trenutnaKupovina = kupovina;
    engine::GameObject& dijalozi = scena().Create("Dijalozi");
    engine::GameObject& c = scena().Create("ConfirmDijalog", &dijalozi, false);
    confirm = &c.Add<ConfirmDijalogMT>();
    pitanje = &scena().Create("Pitanje", &c).Add<engine::TextRenderer>();
    confirm->textZaTemu = pitanje;
    engine::GameObject& n = scena().Create("NotEnoughDijalog", &dijalozi, false);
    notEnough = &n.Add<NotEnoughDijalogMT>();
    Kadrovi(1);
    Poruke();
  }

  ConfirmDijalogMT* confirm = nullptr;
  NotEnoughDijalogMT* notEnough = nullptr;
  engine::TextRenderer* pitanje = nullptr;
};

TEST_F(DijaloziTest, TheQuestionNamesTheThemeAndPriceAndIsEmptyWithNothingToBuy) {
  struct Slucaj {
    int kupovina;
    const char* pitanje;
  };
  for (const Slucaj& c :
       {Slucaj{2, "Unlock Turbo for 600 coins?"}, Slucaj{3, "Unlock Expert for 1200 coins?"},
        Slucaj{-1, ""}, Slucaj{0, ""}, Slucaj{7, ""}}) {
    SCOPED_TRACE(c.kupovina);
    // Must come before Napravi, since it resets the class-level values and would wipe the purchase
    // just chosen.
    NoviEngine();
    Napravi(100, c.kupovina);
    confirm->gameObject().SetActive(true);
    // The text is set by activation itself; no frame runs in between. Purchases 2 and 3 name a
    // theme and its price, while -1, 0 and 7 leave the question empty.
    EXPECT_EQ(pitanje->text(), c.pitanje);
  }
}

// A balance equal to the price is enough: 200 - 200 leaves 0. Purchase 1 is stored under the key
// of theme 2, so the two numbers differ by one.
TEST_F(DijaloziTest, YesWithEnoughBuysAndClosesReportingToTheSwitcher) {
  Napravi(200, 1);
  confirm->gameObject().SetActive(true);
  confirm->KlikNa2DObjekat("YesDugme");
  EXPECT_FALSE(confirm->gameObject().activeSelf());
  EXPECT_EQ(prefs().GetString(kljuc::kKupljenaTema2), "aa");
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 0);
  EXPECT_EQ(Poruke(), (Niz{"ZvuciSve PustiZvuk 1", "0PocetniEkran KupioTemu2",
                           "CoinsKontroler PotrosiPare 200", "Dijalozi UgasioSeDijalog"}));
}

// At 199 coins the dialog asks for the not-enough dialog but does not report itself closed, and
// neither balance nor purchase key changes.
TEST_F(DijaloziTest, YesOneCoinShortLeavesTheSwappingToTheSwitcher) {
  Napravi(199, 1);
  confirm->gameObject().SetActive(true);
  confirm->KlikNa2DObjekat("YesDugme");
  EXPECT_EQ(Poruke(),
            (Niz{"ZvuciSve PustiZvuk 1", "KontrolaProtokaKrozEkrane UpaliNotEnoughtDijalog"}));
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 199);
  EXPECT_FALSE(prefs().HasKey(kljuc::kKupljenaTema2));
}

TEST_F(DijaloziTest, ButtonsAndEscapeOfBothDialogs) {
  struct Slucaj {
    bool potvrda;
    const char* dugme;  // nullptr: Escape
    Niz poruke;
    bool zatvoren;
  };
  // A button belonging to the other dialog sends nothing and closes nothing. Escape closes like
  // the x button but without the sound message.
  const Slucaj slucajevi[] = {
      {true, "NoDugme", {"ZvuciSve PustiZvuk 1", "Dijalozi UgasioSeDijalog"}, true},
      {true, "xDugme", {"ZvuciSve PustiZvuk 1", "Dijalozi UgasioSeDijalog"}, true},
      {true, "ShopYesDugme", {}, false},
      {true, nullptr, {"Dijalozi UgasioSeDijalog"}, true},
      {false, "xDugme", {"ZvuciSve PustiZvuk 1", "Dijalozi UgasioSeDijalog"}, true},
      {false,
       "ShopYesDugme",
       {"ZvuciSve PustiZvuk 1", "KontrolaProtokaKrozEkrane UpaliShopEkran",
        "Dijalozi UgasioSeDijalog"},
       true},
      {false, "YesDugme", {}, false},
      {false, nullptr, {"Dijalozi UgasioSeDijalog"}, true},
  };
  int slucaj = 0;
  for (const Slucaj& c : slucajevi) {
    // Back is handled once per frame of an engine; a new engine may reuse the
    // old one's address, so each case runs to a frame number of its own.
    SCOPED_TRACE(std::string(c.potvrda ? "confirm " : "not enough ") +
                 (c.dugme ? c.dugme : "Escape"));
    NoviEngine();
    Napravi(5000, 3);
    Kadrovi(++slucaj);
    engine::GameObject& o = c.potvrda ? confirm->gameObject() : notEnough->gameObject();
    o.SetActive(true);
    // Drops what opening the dialog may have sent, so the list compared below starts at the click
    // or key.
    Poruke();
    if (c.dugme) {
      if (c.potvrda)
        confirm->KlikNa2DObjekat(c.dugme);
      else
        notEnough->KlikNa2DObjekat(c.dugme);
    } else {
      Kadrovi(1);
      // Press and release are separated by a frame, so the dialog sees the key held; a single
      // closing report is expected for the whole press.
      eng->input().KeyEvent(engine::Key::Back, true);
      Kadrovi(1);
      eng->input().KeyEvent(engine::Key::Back, false);
      Kadrovi(1);
    }
    EXPECT_EQ(Poruke(), c.poruke);
    EXPECT_EQ(o.activeSelf(), !c.zatvoren);
    // None of these cases buys anything, although 5000 would cover the price of 1200.
    EXPECT_EQ(CoinsKontrolerMT::brojKoina, 5000);
  }
}

}  // namespace
}  // namespace koini_test
