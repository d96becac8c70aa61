/*
 * Passes each frame's input to the static tracker in `EkranSaDugmadimaMT`, which is reset only at
 * a load count of 0.
 */
#include "screens/pracenje_unosa.h"

#include "engine/scene.h"
#include "screens/ekran_sa_dugmadima.h"

void PracenjeUnosa::Awake() {
  if (scene().loadCount() == 0) EkranSaDugmadimaMT::ZaboraviUnos();
}

void PracenjeUnosa::Update() {
  EkranSaDugmadimaMT::PratiUnos(input());
}
