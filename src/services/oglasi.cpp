#include "services/oglasi.h"

namespace {
MenadzerOglasa bezOglasa;
MenadzerOglasa* trenutni = &bezOglasa;
}  // namespace

MenadzerOglasa& OglasiInstance() {
  return *trenutni;
}

void PostaviOglase(MenadzerOglasa* oglasi) {
  trenutni = oglasi ? oglasi : &bezOglasa;
}
