/*
 * Turns a swipe or a tap into one of the four directions from its arguments alone, keeping no
 * state between calls.
 */
#include "board/smer_unosa.h"

#include <cmath>

SmerKretanja SmerSvajpa(float dx, float dy, SmerKretanja p) {
  const SmerKretanja horizontalni = dx >= 0 ? SmerKretanja::Desno : SmerKretanja::Levo;
  const SmerKretanja vertikalni = dy >= 0 ? SmerKretanja::Gore : SmerKretanja::Dole;
  const bool horizontalan = std::fabs(dx) > std::fabs(dy);
  const SmerKretanja glavni = horizontalan ? horizontalni : vertikalni;
  const SmerKretanja drugi = horizontalan ? vertikalni : horizontalni;
  // After a step right, a swipe of (-80, 30) is mainly left, which would reverse, so up is
  // returned.
  return glavni == Suprotan(p) ? drugi : glavni;
}

SmerKretanja SmerTapa(SmerKretanja smer, engine::Vec2 tap, engine::Vec2 glava) {
  if (!JeHorizontalan(smer)) return tap.x > glava.x ? SmerKretanja::Desno : SmerKretanja::Levo;
  return tap.y > glava.y ? SmerKretanja::Gore : SmerKretanja::Dole;
}
