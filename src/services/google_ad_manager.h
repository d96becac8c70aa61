#pragma once

#include <string>

#include "engine/component.h"
#include "engine/services.h"
#include "services/oglasi.h"

// The game's use of the ad service: a banner at the bottom that shows for
// `bannerTime` seconds and hides for `bannerTime` + 10, one interstitial
// loaded at start and shown once, and rewarded videos, each request a new ad.
// Its object survives scene reloads; `Instance` is the manager in use.
class GoogleAdManager : public engine::Component, public MenadzerOglasa {
 public:
  inline static GoogleAdManager* Instance = nullptr;

  std::string bannerAdUnitId;
  std::string interAdUnitId;
  std::string videoAdUnitId;
  float bannerTime = 30;

  GoogleAdManager();
  ~GoogleAdManager() override;

  void RequestBanner(int top);
  void ShowBanner();
  void HideBanner();
  void RequestInter();
  void ShowInterAD();
  // The hand-off's call: the manager's own ad service.
  void ShowInterAD(engine::Services&) override { ShowInterAD(); }
  // A new rewarded video; whether it already reports itself loaded.
  bool RequestVideo(engine::Ads::RewardedEvents events = {});
  void ShowVideoAd();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ads& ads() const;
  void Odjavi();
};
