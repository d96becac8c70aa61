#pragma once

#include <string>

#include "screens/ekran_sa_dugmadima.h"

// The revive offer (screen 3): Yes asks the bridge for a rewarded video whose
// full viewing revives the snake; No and Back lead to the end screen. While
// it is up it counts as a shown dialog, so that the board engines do not
// pause under it and the other screens leave Back alone. It has no time limit.
class ReviveEkranMT : public EkranSaDugmadimaMT {
 public:
  ReviveEkranMT() : EkranSaDugmadimaMT(PravilaEkrana()) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  void Escape() override;
};
