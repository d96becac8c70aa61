// The two rating dialogs.
#include <string>
#include <vector>

#include "engine/services.h"
#include "screens/tok_pomoc.h"

namespace {

// Starts the game at the launch that brings up the first rating dialog, then follows the faces,
// the links, the store page and Back from there. Each test calls CetvrtoPokretanje first, which
// also swaps in a browser that records into otvoreno, so an opened page can be checked as text.
// The second rating dialog is reached through the happy face or opened directly through Tok().
class RateTest : public TokTest {
 protected:
  // The fourth launch: the first rating dialog over the start screen.
  void CetvrtoPokretanje() {
    // A stored count of 3 makes this start the fourth.
    Pokreni(std::nullopt, {{"Sesija", 3}});
    eng->services().SetBrowser(std::make_unique<ZapisaniPregledac>(otvoreno));
    DoPocetnog();
    ASSERT_TRUE(Aktivan("Rate1Dijalog"));
    Zvuci();
  }
  std::vector<std::string> otvoreno;
};

}  // namespace

TEST_F(RateTest, TheHappyFaceReplacesTheFirstDialogAndYesOpensTheStorePage) {
  CetvrtoPokretanje();
  Klik("HappyDugme");
  EXPECT_FALSE(Aktivan("Rate1Dijalog"));
  EXPECT_TRUE(Aktivan("Rate2Dijalog"));
  EXPECT_TRUE(KontrolaDijalogaMT::DijalogPrikazan);
  EXPECT_EQ(Dijalozi().prethodnoUpaljeniDijalog, 1);
  Klik("YesDugme");
  EXPECT_EQ(otvoreno, std::vector<std::string>{"https://play.google.com/store/apps/details?id="
                                               "com.orbelvanta.mazewinder"});
  EXPECT_FALSE(Aktivan("Rate2Dijalog"));
  EXPECT_FALSE(KontrolaDijalogaMT::DijalogPrikazan);
  // One click sound for the happy face and one for Yes.
  EXPECT_EQ(Zvuci(), (std::vector<int>{1, 1}));
}

TEST_F(RateTest, TheOtherFacesAndNoCloseWithoutLeadingAnywhere) {
  for (const char* dugme : {"SadDugme", "NormalDugme", "xDugme"}) {
    SCOPED_TRACE(dugme);
    // Closing the dialog ends the case, so each face needs a fresh fourth launch.
    ResetujStanjeIgre();
    CetvrtoPokretanje();
    Klik(dugme);
    EXPECT_FALSE(Aktivan("Rate1Dijalog"));
    EXPECT_FALSE(Aktivan("Rate2Dijalog"));
    EXPECT_FALSE(KontrolaDijalogaMT::DijalogPrikazan);
    EXPECT_EQ(Zvuci(), std::vector<int>{1});
  }
  for (const char* dugme : {"NoDugme", "xDugme"}) {
    SCOPED_TRACE(dugme);
    Tok().UpaliDijalog(KontrolaProtokaKrozEkraneMT::kRate2);
    Kadrovi(1);
    Klik(dugme);
    EXPECT_FALSE(Aktivan("Rate2Dijalog"));
    // The list is not emptied anywhere in this test, so this also shows that none of the faces
    // opened a page.
    EXPECT_TRUE(otvoreno.empty());
  }
}

TEST_F(RateTest, TheLinksDoNothingAtAll) {
  CetvrtoPokretanje();
  ZaboraviPoruke();
  for (const char* link : {"link1", "link2", "link3"}) {
    SCOPED_TRACE(link);
    Klik(link);
    EXPECT_TRUE(Aktivan("Rate1Dijalog"));
    // Not even the click sound is played.
    EXPECT_TRUE(Zvuci().empty());
  }
  // Messages were last emptied before the loop, so this covers all three links together.
  EXPECT_TRUE(Poruke().empty());
}

TEST_F(RateTest, BackClosesTheAdFirstOnTheFirstDialogOnly) {
  CetvrtoPokretanje();
  StanjeKomunikacije::Chartboost = true;
  Taster(engine::Key::Back);
  EXPECT_TRUE(Poslato("Komunikacija SkloniChartboost"));
  EXPECT_TRUE(Aktivan("Rate1Dijalog"));
  StanjeKomunikacije::Chartboost = false;
  Taster(engine::Key::Back);
  EXPECT_FALSE(Aktivan("Rate1Dijalog"));
  Tok().UpaliDijalog(KontrolaProtokaKrozEkraneMT::kRate2);
  Kadrovi(1);
  StanjeKomunikacije::Chartboost = true;
  Taster(engine::Key::Back);
  // The ad flag is still up, yet one Back closes this dialog, where the first dialog needed a
  // second press.
  EXPECT_FALSE(Aktivan("Rate2Dijalog"));
  // The daily dialog simply closes too.
  StanjeKomunikacije::Chartboost = false;
  Tok().UpaliDijalog(KontrolaProtokaKrozEkraneMT::kDaily);
  Kadrovi(1);
  Klik("OkDugme");
  EXPECT_FALSE(Aktivan("DailyDijalog"));
  EXPECT_FALSE(KontrolaDijalogaMT::DijalogPrikazan);
}
