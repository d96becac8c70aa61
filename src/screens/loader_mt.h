#pragma once

#include "engine/game_object.h"
#include "engine/routine.h"
#include "screens/ekran_sa_dugmadima.h"

// The loader: a progress bar fills in four seconds, then only the continue
// button "ContinueDugme" shows; its click leaves the loader for the start
// screen (`UgasiLoader`) and gives the host a chance for a start-up ad.
class LoaderMT : public EkranSaDugmadimaMT {
 public:
  LoaderMT() : EkranSaDugmadimaMT(PravilaLoadera()) {}

  // The progress bar, scaled along x from 0 to 0.99.
  engine::GameObject* strechBar = nullptr;
  engine::GameObject* dugmeContinue = nullptr;

 protected:
  void Start() override;
  void KlikNa2DObjekat(const std::string& imeObjekta) override;

 private:
  engine::Routine Punjenje();
};
