// The ad manager against the desktop's local ad service: the banner's cycle,
// the one interstitial, rewarded videos and failed loading.

#include "services/google_ad_manager.h"
#include "services/stand_ins/lokalne_reklame.h"
#include "usluge_pomoc.h"

namespace usluge_test {
namespace {

// Runs the ad manager on a local ad service whose loading and playing advance only when it is
// ticked. A small component ticks it each frame with the engine's time, so running frames is what
// makes ads load, videos end and the banner change. The service is installed before any manager
// exists, because the manager asks for its banner as it starts. Tests act through the manager or
// the service and then look at what the service has on screen.
class ReklameTest : public UslugeTest {
 protected:
  ReklameTest() {
    auto r = std::make_unique<LokalneReklame>();
    // Ownership passes to the engine's services below; the fixture and the pump keep plain
    // pointers to the same object.
    reklame_ = r.get();
    engine_.services().SetAds(std::move(r));
    scene().Create("Pumpa").Add<Pumpa>(reklame_);
  }
  GoogleAdManager& Menadzer() {
    auto& m = scene().Create("GoogleAdManager").Add<GoogleAdManager>();
    // Runs a frame so the manager has started and made its first requests before a test goes on.
    Kadrovi();
    return m;
  }

  struct Pumpa : engine::Component {
    explicit Pumpa(LokalneReklame* r) : reklame(r) {}
    void Update() override { reklame->Tick(time().time()); }
    LokalneReklame* reklame;
  };

  LokalneReklame* reklame_ = nullptr;
};

TEST_F(ReklameTest, TheBannerShowsThirtySecondsAndHidesForty) {
  Menadzer();
  EXPECT_TRUE(reklame_->banerTrazen());
  // The banner has been asked for but is not up yet, as loading takes time.
  EXPECT_FALSE(reklame_->banerGore());
  // The cycle is 30 s + 40 s = 70 s, so the banner shows at 0-30, 70-100 and 140-170. The rows sit
  // 0.1 s either side of each change, which leaves room for the loading time and frame steps.
  const struct {
    double sekunda;
    bool vidljiv;
  } slucajevi[] = {{2, true},    {29.9, true},   {30.1, false},  {69.9, false}, {70.1, true},
                   {99.9, true}, {100.1, false}, {139.9, false}, {140.1, true}, {170.1, false}};
  double sada = 1.0 / 60;  // the first frame started the manager
  for (auto s : slucajevi) {
    SCOPED_TRACE(s.sekunda);
    Sekunde(s.sekunda - sada);
    // Read back from the clock instead of adding up the rows, so rounding to whole frames doesn't
    // build up.
    sada = engine_.time().time();
    EXPECT_EQ(reklame_->BanerNaEkranu(), s.vidljiv);
  }
}

TEST_F(ReklameTest, LoadingAndTheVideoLastToTheFrameWhateverFrameTheyStartAt) {
  auto doKadra = [this](int64_t kadar) {
    Kadrovi(static_cast<long>(kadar - engine_.time().frameCount()));
  };
  // Asked for at frame 13, an ad is there 60 frames (1 s) later.
  doKadra(13);
  reklame_->RequestInterstitial("unit");
  Kadrovi(59);
  EXPECT_FALSE(reklame_->InterstitialLoaded());
  Kadrovi(1);
  EXPECT_TRUE(reklame_->InterstitialLoaded());
  // Started at frame 192, a video plays 300 frames (5 s).
  reklame_->RequestRewarded("unit", {});
  // The interstitial was ready at frame 13 + 60 = 73, so 119 frames remain for the rewarded ad to
  // load, more than the 60 it needs. The video then ends at frame 192 + 300 = 492.
  doKadra(192);
  ASSERT_TRUE(reklame_->RewardedLoaded());
  reklame_->ShowRewarded();
  Kadrovi(299);
  EXPECT_EQ(reklame_->prikaz(), LokalneReklame::Prikaz::Video);
  Kadrovi(1);
  EXPECT_EQ(reklame_->prikaz(), LokalneReklame::Prikaz::Nista);
}

TEST_F(ReklameTest, TheInterstitialShowsOnceAfterItLoaded) {
  GoogleAdManager& m = Menadzer();
  // The manager has asked for the ad itself, but showing it before it has loaded must do nothing
  // and must not queue it.
  m.ShowInterAD();
  EXPECT_EQ(reklame_->prikaz(), LokalneReklame::Prikaz::Nista);
  Sekunde(LokalneReklame::kUcitavanje);
  ASSERT_TRUE(reklame_->InterstitialLoaded());
  m.ShowInterAD();
  EXPECT_EQ(reklame_->prikaz(), LokalneReklame::Prikaz::Interstitial);
  reklame_->Zatvori();
  // Closing uses the ad up and no other is ready, so the next call shows nothing.
  EXPECT_FALSE(reklame_->InterstitialLoaded());
  m.ShowInterAD();
  EXPECT_EQ(reklame_->prikaz(), LokalneReklame::Prikaz::Nista);
}

TEST_F(ReklameTest, EachVideoRequestIsANewAdAndOnlyTheNewestCanBeShown) {
  GoogleAdManager& m = Menadzer();
  std::vector<std::string> dogadjaji;
  // The name is captured by value because the callbacks run long after this lambda has returned;
  // the list is captured by reference and outlives them.
  auto slusaj = [&](const std::string& ime) {
    engine::Ads::RewardedEvents e;
    e.loaded = [&dogadjaji, ime] { dogadjaji.push_back(ime + " loaded"); };
    e.failedToLoad = [&dogadjaji, ime] { dogadjaji.push_back(ime + " failed"); };
    e.rewardEarned = [&dogadjaji, ime] { dogadjaji.push_back(ime + " reward"); };
    e.closed = [&dogadjaji, ime] { dogadjaji.push_back(ime + " closed"); };
    return e;
  };
  // The answer is false even though this ad loads a little later, so success has to be learned
  // from the loaded callback.
  EXPECT_FALSE(m.RequestVideo(slusaj("a")));
  EXPECT_FALSE(m.RequestVideo(slusaj("b")));
  m.ShowVideoAd();
  EXPECT_EQ(reklame_->prikaz(), LokalneReklame::Prikaz::Nista);
  Sekunde(LokalneReklame::kUcitavanje);
  // The earlier ad keeps its own listeners.
  EXPECT_EQ(dogadjaji, (std::vector<std::string>{"a loaded", "b loaded"}));
  m.ShowVideoAd();
  EXPECT_EQ(reklame_->prikaz(), LokalneReklame::Prikaz::Video);
  Sekunde(LokalneReklame::kTrajanjeVidea / 2);
  EXPECT_NEAR(reklame_->Napredak(), 0.5, 0.01);
  // The extra 0.1 s carries the clock past the end of the video, so the reward and the closing
  // have both been reported, in that order.
  Sekunde(LokalneReklame::kTrajanjeVidea / 2 + 0.1);
  EXPECT_EQ(dogadjaji, (std::vector<std::string>{"a loaded", "b loaded", "b reward", "b closed"}));
  EXPECT_FALSE(reklame_->RewardedLoaded());

  // Closed early: no reward.
  dogadjaji.clear();
  m.RequestVideo(slusaj("c"));
  Sekunde(LokalneReklame::kUcitavanje);
  m.ShowVideoAd();
  Sekunde(1);
  // Closed after 1 s of a 5 s video: the listener hears that it closed but gets no reward.
  reklame_->Zatvori();
  EXPECT_EQ(dogadjaji, (std::vector<std::string>{"c loaded", "c closed"}));
}

TEST_F(ReklameTest, WithLoadingSetToFailNothingLoadsAndShowingDoesNothing) {
  // Set before the manager is created, so its own start-up requests fail too.
  reklame_->SetNeuspesnoUcitavanje(true);
  GoogleAdManager& m = Menadzer();
  bool neuspeh = false;
  engine::Ads::RewardedEvents e;
  e.failedToLoad = [&] { neuspeh = true; };
  m.RequestVideo(e);
  // Well past the one-second loading time, so an ad that could load would be there by now.
  Sekunde(3);
  EXPECT_TRUE(neuspeh);
  EXPECT_FALSE(reklame_->BanerNaEkranu());
  m.ShowInterAD();
  m.ShowVideoAd();
  EXPECT_EQ(reklame_->prikaz(), LokalneReklame::Prikaz::Nista);
  EXPECT_FALSE(reklame_->KucniVideoSpreman());
  EXPECT_FALSE(reklame_->PrikaziKucniInterstitial({}));
}

TEST_F(ReklameTest, TheManagerSurvivesReloadsAsTheOneInstance) {
  GoogleAdManager& m = Menadzer();
  EXPECT_EQ(GoogleAdManager::Instance, &m);
  // Surviving is checked by the object's flag, without a real reload.
  EXPECT_TRUE(m.gameObject().surviveReload());
  scene().Destroy(&m.gameObject());
  Kadrovi();
  // Destroying the manager must clear the static pointer, or later users would reach a dead
  // object.
  EXPECT_EQ(GoogleAdManager::Instance, nullptr);
}

}  // namespace
}  // namespace usluge_test
