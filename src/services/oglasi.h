#pragma once

namespace engine {
class Services;
}

// What the game-over hand-off needs of the ad manager: an interstitial shown
// only when one is loaded. Until the ad manager of the services is built, the
// one in use asks the platform's ad service directly (whose null form never
// has one loaded, so nothing shows).
class MenadzerOglasa {
 public:
  virtual ~MenadzerOglasa() = default;
  // Shows the interstitial ad if one is loaded; nothing otherwise.
  virtual void ShowInterAD(engine::Services& servisi);
};

// The ad manager in use; never null.
MenadzerOglasa& OglasiInstance();
// Replaces it (null puts the plain one back). The caller keeps ownership.
void PostaviOglase(MenadzerOglasa* oglasi);
