#pragma once

#include "screens/ekran_sa_dugmadima.h"

// A dialog under the dialog switcher: the dialog variant of the button
// convention, and a report to the parent object (`UgasioSeDijalog`) whenever
// the dialog goes inactive, so that the switcher recounts what is up.
class DijalogMT : public EkranSaDugmadimaMT {
 protected:
  DijalogMT() : EkranSaDugmadimaMT(PravilaDijaloga()) {}
  void OnDisable() override;
};
