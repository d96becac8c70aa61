// The native full-screen ad: picture fitting, the volume it gives back, its
// buttons, and the AdChoices address that only a web address may be.

#include "engine/audio.h"
#include "services/native_interstitial_controller_mt.h"
#include "services/stand_ins/lokalni_domacin.h"
#include "usluge_pomoc.h"

namespace usluge_test {
namespace {

// Checks how a picture is scaled into a box, then runs the native ad view on a scene built by
// hand. Switching the root object on opens the view: it mutes the game, raises the bridge's
// Chartboost flag, picks one of two layouts and fills it from the bridge. Switching the root off
// undoes this and gives the volume back. Texts and pictures must therefore be on the bridge before
// the root is switched on.
TEST(UklopiSliku, FitsThePictureWholeIntoTheBox) {
  // The smaller of the two ratios decides. For 2000 x 500 in 923 x 512 it is 923 / 2000 = 0.4615,
  // giving 923 x 230.75, and the fraction is dropped to 230. A zero side in the picture or the box
  // gives 0 x 0.
  const struct {
    int w, h;
    float W, H;
    VelicinaSlike ocekivano;
  } slucajevi[] = {
      {1846, 1024, 923, 512, {923, 512}}, {1000, 1000, 923, 512, {512, 512}},
      {2000, 500, 923, 512, {923, 230}},  {500, 2000, 923, 512, {128, 512}},
      {923, 512, 923, 512, {923, 512}},   {100, 100, 200, 100, {100, 100}},
      {0, 100, 923, 512, {0, 0}},         {100, 0, 923, 512, {0, 0}},
      {100, 100, 0, 512, {0, 0}},
  };
  for (auto s : slucajevi) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    EXPECT_EQ(UklopiSliku(s.w, s.h, s.W, s.H), s.ocekivano);
  }
}

class NativeTest : public UslugeTest {
 protected:
  // The root is created inactive, so the view can be added and both layouts wired before anything
  // opens. Either layout may be picked, so both must be complete.
  NativeTest() {
    auto z = std::make_unique<ZapisnikPregledaca>();
    // Kept because ownership moves to the services on the next line; the tests read the opened
    // addresses through it.
    pregledac_ = z.get();
    engine_.services().SetBrowser(std::move(z));
    most_ = &Most();
    // A single wide picture and no icon, which makes the view use it in both picture places.
    most_->textures = {Tekstura{"velika", 2000, 500}};
    koren_ = &scene().Create("Native", nullptr, false);
    view_ = &koren_->Add<NativeInterstitialControllerMT>();
    for (int i = 0; i < 2; ++i) {
      view_->dijalozi[i] = &scene().Create("Raspored" + std::to_string(i), koren_, false);
      auto& r = view_->rasporedi[i];
      r.title = &scene().Create("t", view_->dijalozi[i]).Add<engine::TextRenderer>();
      r.slika = &scene().Create("m", view_->dijalozi[i]);
      r.slika->Add<engine::SpriteRenderer>();
      r.slikaBig = &scene().Create("v", view_->dijalozi[i]);
      r.slikaBig->Add<engine::SpriteRenderer>();
    }
    // This link lets the bridge close the view when its back message comes.
    most_->nativeInterstitialObject = koren_;
  }

  ZapisnikPregledaca* pregledac_ = nullptr;
  KomunikacijaMT* most_ = nullptr;
  engine::GameObject* koren_ = nullptr;
  NativeInterstitialControllerMT* view_ = nullptr;
};

TEST_F(NativeTest, OpeningSilencesAndClosingGivesBackTheVolumeInForce) {
  for (float volume : {0.4f, 0.0f, 1.0f}) {
    SCOPED_TRACE(volume);
    // At 0.4 the sound switch is off, yet 0.4 must come back. The view has to remember the volume
    // it found, as one worked out from the switch would be 0 or 1.
    StanjeSettinga::sound = volume > 0.5f;
    engine_.audio().SetVolume(volume);
    koren_->SetActive(true);
    EXPECT_EQ(engine_.audio().volume(), 0);
    EXPECT_TRUE(KomunikacijaMT::Chartboost);
    // Read after opening, because the layout is chosen anew each time.
    const int r = view_->izabraniRaspored;
    ASSERT_TRUE(r == 0 || r == 1);
    EXPECT_TRUE(view_->dijalozi[r]->activeSelf());
    EXPECT_FALSE(view_->dijalozi[1 - r]->activeSelf());
    koren_->SetActive(false);
    EXPECT_EQ(engine_.audio().volume(), volume);
    EXPECT_FALSE(KomunikacijaMT::Chartboost);
    EXPECT_FALSE(view_->dijalozi[r]->activeSelf());
  }
}

TEST_F(NativeTest, TheLayoutIsFilledFromTheBridge) {
  KomunikacijaMT::adtitleFaceInterstitial = "Naslov";
  koren_->SetActive(true);
  const auto& r = view_->rasporedi[view_->izabraniRaspored];
  EXPECT_EQ(r.title->text(), "Naslov");
  // No icon: the small picture is the large one too.
  EXPECT_EQ(r.slika->Get<engine::SpriteRenderer>()->picture(), "velika");
  // 2000 x 500 in the 923 x 512 box, the same case as in the fitting table.
  EXPECT_EQ(view_->velicinaVelike, (VelicinaSlike{923, 230}));
  // The fitted width in pixels times the units per pixel gives the object's scale.
  EXPECT_FLOAT_EQ(r.slikaBig->localScale().x, 923 * view_->jedinicaPoPikselu);
}

TEST_F(NativeTest, BothLayoutsComeUpOverManyOpenings) {
  int prvih = 0;
  for (int i = 0; i < 200; ++i) {
    koren_->SetActive(true);
    prvih += view_->izabraniRaspored == 0;
    koren_->SetActive(false);
  }
  // The first layout must come up 11 to 79 times in 200. The choice is meant to be uneven: an even
  // one would average 100 and fail the upper limit.
  EXPECT_GT(prvih, 10);
  EXPECT_LT(prvih, 80);
}

TEST_F(NativeTest, AdChoicesLeavesTheViewOpenAndTheOtherButtonsCloseIt) {
  const struct {
    const char* dugme;
    bool otvoren;
    // The expected ponovi after closing: the x button sets it and a click on the ad leaves it
    // false.
    bool novOglas;
  } slucajevi[] = {{"adchoicesDugme", true, false},
                   {"xDugmeNativeInterstitial", false, true},
                   {"NativeInterstitialDugme", false, false}};
  for (auto s : slucajevi) {
    SCOPED_TRACE(s.dugme);
    koren_->SetActive(true);
    engine::Log::Drain();
    view_->KlikNa2DObjekat(s.dugme);
    EXPECT_EQ(koren_->activeSelf(), s.otvoren);
    if (s.otvoren) {
      // AdChoices left the view up, so it is closed here; otherwise the next row's SetActive(true)
      // would not be a fresh opening.
      koren_->SetActive(false);
    } else {
      EXPECT_EQ(view_->ponovi, s.novOglas);
    }
  }
}

TEST_F(NativeTest, OnlyAWebAddressIsEverOpenedForAdChoices) {
  const struct {
    const char* adresa;
    bool otvara;
  } slucajevi[] = {{"https://adchoices.example/x", true},
                   {"http://a.example/", true},
                   {"", false},
                   {"javascript:alert(1)", false},
                   {"file:///etc/passwd", false},
                   {"intent://scan/#Intent;end", false},
                   {"market://details?id=x", false}};
  koren_->SetActive(true);
  for (auto s : slucajevi) {
    SCOPED_TRACE(s.adresa);
    // Set while the view is already open, so the address has to be read at the click.
    KomunikacijaMT::adAdChoiceUrlInterstitial = s.adresa;
    view_->KlikNa2DObjekat("adchoicesDugme");
    // The button and the direct call are separate ways to the same check, hence two copies of an
    // accepted address and none of a refused one.
    view_->KlikNaAdchoice();
    auto otvoreno = pregledac_->Uzmi();
    EXPECT_EQ(otvoreno,
              s.otvara ? std::vector<std::string>(2, s.adresa) : std::vector<std::string>{});
  }
}

TEST_F(NativeTest, TheBridgesBackKeyClosesTheOpenView) {
  koren_->SetActive(true);
  domacin_->Uzmi();
  Posalji("Komunikacija", "SkloniChartboost", std::string("back"));
  EXPECT_FALSE(koren_->activeSelf());
  // The back message is used up by the open view and must not reach the host as well.
  EXPECT_TRUE(domacin_->Uzmi().empty());
  EXPECT_FALSE(KomunikacijaMT::Chartboost);
}

}  // namespace
}  // namespace usluge_test
