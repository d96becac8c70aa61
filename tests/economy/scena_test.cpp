// The economy in the whole scene, touched like a player: a purchase with the
// exact balance, one coin short leading to the shop, the shop's way back, the
// counters on the start screen and in play, and coins kept across a reload.

#include <string>

#include "common/kljucevi.h"
#include "economy/coins_kontroler_mt.h"
#include "screens/tok_pomoc.h"

namespace {

class KoiniScenaTest : public TokTest {
 protected:
  std::string Tekst(const std::string& ime) {
    auto* t = Komponenta<engine::TextRenderer>(ime);
    return t ? t->text() : "<none>";
  }
};

TEST_F(KoiniScenaTest, ExactBalanceBuysTheThemeAndTheCounterRunsDownToZero) {
  Pokreni(std::nullopt, {{"brojKoina", 600}});
  DoPocetnog();
  EXPECT_EQ(Tekst("PocetniKoiniTekst"), "600");
  Klik("Tema3Dugme");
  ASSERT_TRUE(Aktivan("ConfirmDijalog"));
  EXPECT_EQ(Tekst("ConfirmPitanjeTekst"), "Unlock Turbo for 600 coins?");
  Klik("YesDugme");
  EXPECT_FALSE(Aktivan("ConfirmDijalog"));
  EXPECT_FALSE(KontrolaDijalogaMT::DijalogPrikazan);
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 0);
  EXPECT_EQ(eng->prefs().GetInt(kljuc::kBrojKoina, -1), 0);
  EXPECT_EQ(eng->prefs().GetString(kljuc::kKupljenaTema3), "aa");
  EXPECT_EQ(eng->prefs().GetInt(kljuc::kTemaBroj, -1), 2);
  EXPECT_EQ(StanjePocetnogEkrana::temaBroj, 2);
  EXPECT_TRUE(Poslato("GooglePlay DostigaoSteroids"));
  Sekunde(2);
  EXPECT_EQ(Tekst("PocetniKoiniTekst"), "0");
}

// A tap whose press and release both come between two frames (a quick tap on
// a page that paints seldom): the dialog's press frame handles no release,
// so the release counts in the frame after, and the game does not sleep
// through that frame.
TEST_F(KoiniScenaTest, AQuickTapBetweenTwoFramesBuysOnTheDialogsYes) {
  Pokreni(std::nullopt, {{"brojKoina", 600}});
  DoPocetnog();
  auto tap = [&](const std::string& ime) {
    const engine::Vec2 p = Tacka(ime);
    eng->input().PointerEvent(true, p);
    eng->input().PointerEvent(false, p);
    Kadrovi(1);
    EXPECT_EQ(eng->IdleFramesAhead(1.0 / 60, 10), 0) << ime;
    Kadrovi(1);
  };
  tap("Tema3Dugme");
  ASSERT_TRUE(Aktivan("ConfirmDijalog"));
  Sekunde(1);
  tap("YesDugme");
  EXPECT_FALSE(Aktivan("ConfirmDijalog"));
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 0);
  EXPECT_EQ(eng->prefs().GetString(kljuc::kKupljenaTema3), "aa");
  EXPECT_FALSE(Kliknuo("YesDugme"));
}

TEST_F(KoiniScenaTest, OneCoinShortOpensNotEnoughAndItsButtonTheShop) {
  Pokreni(std::nullopt, {{"brojKoina", 1199}});
  DoPocetnog();
  Klik("Tema4Dugme");
  Klik("YesDugme");
  EXPECT_FALSE(Aktivan("ConfirmDijalog"));
  EXPECT_TRUE(Aktivan("NotEnoughDijalog"));
  EXPECT_TRUE(KontrolaDijalogaMT::DijalogPrikazan);
  EXPECT_EQ(CoinsKontrolerMT::brojKoina, 1199);
  EXPECT_FALSE(eng->prefs().HasKey(kljuc::kKupljenaTema4));
  Klik("ShopYesDugme");
  EXPECT_TRUE(Aktivan("ShopZaCoinsEkran"));
  EXPECT_FALSE(KontrolaDijalogaMT::DijalogPrikazan);
  EXPECT_EQ(Tekst("ShopKoiniTekst"), "1199");
  // Out of the shop by its close button, after the closing animation.
  Sekunde(0.8);
  Klik("xDugme");
  EXPECT_TRUE(Aktivan("ShopZaCoinsEkran"));
  Sekunde(0.55);
  EXPECT_TRUE(Aktivan("0PocetniEkran"));
}

TEST_F(KoiniScenaTest, EatingInPlayCountsUpTheHudCounterAndCoinsSurviveAReload) {
  struct Slucaj {
    int tema;
    const char* brojac;  // an object whose text or digits show the balance
  };
  for (const Slucaj& c : {Slucaj{0, "KoiniIgra"}, Slucaj{1, "KoiniIgra"},
                          Slucaj{2, "KoiniIgraTekst"}, Slucaj{3, "KoiniIgraTekst"}}) {
    SCOPED_TRACE(c.tema);
    ResetujStanjeIgre();
    Pokreni(c.tema, {{"brojKoina", 1234}});
    Kadrovi(2);
    eng->scene().SendByName("CoinsKontroler", "DodajPare", 2);
    Sekunde(0.2);
    if (c.tema >= 2) {
      EXPECT_EQ(Tekst(c.brojac), "1236");
    } else {
      auto* b = Nadji(c.brojac)->Get<PodesiBrojke>();
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->hiljade->Prikazano() * 1000 + b->stotine->Prikazano() * 100 +
                    b->desetice->Prikazano() * 10 + b->jedinice->Prikazano(),
                1236);
    }
    eng->scene().RequestReload();
    Kadrovi(2);
    EXPECT_EQ(CoinsKontrolerMT::brojKoina, 1236);
    EXPECT_EQ(eng->prefs().GetInt(kljuc::kBrojKoina), 1236);
  }
}

}  // namespace
