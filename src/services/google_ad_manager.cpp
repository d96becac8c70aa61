/*
 * Requests the ads at start and keeps the banner alternating by two named delayed calls: showing
 * schedules the hiding, and hiding schedules the next showing. The same two names are registered
 * as messages, so other code can step into the cycle. Awake registers the manager as the one in
 * use, and Odjavi takes that back.
 */
#include "services/google_ad_manager.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "services/konfiguracija.h"

namespace {
constexpr const char* kShowBanner = "ShowBanner";
constexpr const char* kHideBanner = "HideBanner";
// The banner stays hidden this much longer than it was shown.
constexpr float kDuzeSkrivena = 10;
}  // namespace

GoogleAdManager::GoogleAdManager()
    : bannerAdUnitId(konfiguracija::kBannerAdUnitId),
      interAdUnitId(konfiguracija::kInterAdUnitId),
      videoAdUnitId(konfiguracija::kVideoAdUnitId) {
  On(kShowBanner, [this] { ShowBanner(); });
  On(kHideBanner, [this] { HideBanner(); });
}

engine::Ads& GoogleAdManager::ads() const {
  return engine().services().ads();
}

void GoogleAdManager::Awake() {
  Instance = this;
  PostaviOglase(this);
  gameObject().SetSurviveReload(true);
}

void GoogleAdManager::OnDestroy() {
  Odjavi();
}

GoogleAdManager::~GoogleAdManager() {
  Odjavi();
}

// Both OnDestroy and the destructor come here. The check makes the second call do nothing and
// keeps an older manager from clearing the registration of a newer one.
void GoogleAdManager::Odjavi() {
  if (Instance != this) return;
  Instance = nullptr;
  PostaviOglase(nullptr);
}

void GoogleAdManager::Start() {
  // A success is no error: it goes to the log at info level.
  engine::Log::Info("ADMob Initialize success");
  RequestBanner(0);
  RequestInter();
  RequestVideo();
}

void GoogleAdManager::RequestBanner(int top) {
  ads().RequestBanner(bannerAdUnitId, top != 0);
  ads().SetBannerVisible(false);
  ShowBanner();
}

void GoogleAdManager::ShowBanner() {
  ads().SetBannerVisible(true);
  // A hiding still pending from an earlier call would cut this showing short.
  CancelInvoke(kHideBanner);
  Invoke(kHideBanner, bannerTime);
}

void GoogleAdManager::HideBanner() {
  ads().SetBannerVisible(false);
  CancelInvoke(kShowBanner);
  // With bannerTime at 30 the banner returns after 40 s, so a full cycle takes 70 s.
  Invoke(kShowBanner, bannerTime + kDuzeSkrivena);
}

void GoogleAdManager::RequestInter() {
  ads().RequestInterstitial(interAdUnitId);
}

void GoogleAdManager::ShowInterAD() {
  if (!ads().InterstitialLoaded()) return;
  ads().ShowInterstitial();
  engine::Log::Info("prikazuje interstitial");
}

bool GoogleAdManager::RequestVideo(engine::Ads::RewardedEvents events) {
  ads().RequestRewarded(videoAdUnitId, std::move(events));
  return ads().RewardedLoaded();
}

void GoogleAdManager::ShowVideoAd() {
  if (ads().RewardedLoaded()) ads().ShowRewarded();
}
