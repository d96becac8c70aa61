#pragma once

#include "common/stanje_igre.h"
#include "engine/component.h"

// The bridge to the host plug-in. For now its class-level values, which the
// board engines write at death and read for the full-screen ad, and the
// requests the shop makes of the host.
class KomunikacijaMT : public engine::Component, public StanjeKomunikacije {
 public:
  // Asks the host which social apps are installed; it answers later.
  void ProveriInstaliraneAplikacije();
  // Asks the host whether a rewarded video is ready for the shop.
  void ProveravajVideoReklame();
  // Asks the host to open a tweet in the current language.
  void Tvitni();
};
