#pragma once

#include <string>

#include "screens/ekran_sa_dugmadima.h"

// The full-screen house ad as a screen of the button convention: while it is
// up it is the topmost screen, so the keys reach its close button
// ("ZatvoriReklamuDugme", focused first) and never the screen below it; a tap
// or Enter on the button closes the ad, and Back asks the bridge to close it
// as every screen does while an ad is up.
class ReklamaPrekoMT : public EkranSaDugmadimaMT {
 public:
  static constexpr const char* kZatvori = "ZatvoriReklamuDugme";

  ReklamaPrekoMT() : EkranSaDugmadimaMT(PravilaEkrana()) { pocetnoDugme = kZatvori; }

 protected:
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  void Escape() override;
};
