#pragma once

// What the game-over hand-off needs of the ad manager. Until the ad services
// are built, the manager is a null one that never has an interstitial loaded,
// so showing one does nothing.
class MenadzerOglasa {
 public:
  virtual ~MenadzerOglasa() = default;
  // Shows the interstitial ad if one is loaded; nothing otherwise.
  virtual void ShowInterAD() {}
};

// The ad manager in use; never null.
MenadzerOglasa& OglasiInstance();
// Replaces it (null puts the null manager back). The caller keeps ownership.
void PostaviOglase(MenadzerOglasa* oglasi);
