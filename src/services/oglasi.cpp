/*
 * Keeps the ad manager in use behind one pointer that starts at, and falls back to, the plain
 * `obican`.
 */
#include "services/oglasi.h"

#include "engine/services.h"

namespace {
MenadzerOglasa obican;
MenadzerOglasa* trenutni = &obican;
}  // namespace

void MenadzerOglasa::ShowInterAD(engine::Services& servisi) {
  if (servisi.ads().InterstitialLoaded()) servisi.ads().ShowInterstitial();
}

MenadzerOglasa& OglasiInstance() {
  return *trenutni;
}

void PostaviOglase(MenadzerOglasa* oglasi) {
  trenutni = oglasi ? oglasi : &obican;
}
