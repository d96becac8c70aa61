#include "screens/pracenje_unosa.h"

#include "screens/ekran_sa_dugmadima.h"

void PracenjeUnosa::Update() {
  EkranSaDugmadimaMT::PratiUnos(input());
}
