#include "themes/natpis_efekta.h"

#include <algorithm>

#include "engine/time.h"

namespace {

// Index of an effect's name: faster, slower, longer, shorter; -1 for others.
int IndeksNaziva(int efekat) {
  switch (efekat) {
    case KontrolaMatriceExpert::kBrze:
      return 0;
    case KontrolaMatriceExpert::kSporije:
      return 1;
    case KontrolaMatriceExpert::kDuze:
      return 2;
    case KontrolaMatriceExpert::kKrace:
      return 3;
    default:
      return -1;
  }
}

}  // namespace

std::string NatpisEfekta::Prikazano() const {
  return natpis && natpis->activeSelf() && tekst ? tekst->text() : std::string();
}

void NatpisEfekta::Start() {
  if (tabla) vidjenih_ = tabla->brojEfekata;
  if (natpis) natpis->SetActive(false);
}

void NatpisEfekta::Update() {
  if (!tabla || !natpis || !tekst) return;
  if (tabla->brojEfekata != vidjenih_) {
    vidjenih_ = tabla->brojEfekata;
    const int i = IndeksNaziva(tabla->poslednjiEfekat);
    if (i >= 0) {
      tekst->SetText(nazivi[static_cast<size_t>(i)]);
      mesto_ = tabla->PozicijaPolja(tabla->pozicijaGlaveX, tabla->pozicijaGlaveY);
      // Above the head, or below it on the top rows, and inside the board.
      const engine::Vec2 prva = tabla->PozicijaPolja(0, 0);
      const engine::Vec2 poslednja = tabla->PozicijaPolja(tabla->sirina() - 1, tabla->visina() - 1);
      smer_ = mesto_.y + kIznadGlave + kPodizanje > poslednja.y ? -1.0f : 1.0f;
      mesto_.x = std::clamp(mesto_.x, std::min(prva.x + kPolaSirine, 0.0f),
                            std::max(poslednja.x - kPolaSirine, 0.0f));
      od_ = time().time();
    }
  }
  if (od_ < 0) return;
  const double t = (time().time() - od_) / kTrajanje;
  // A revive or a new game takes the pop-up away with the rest of the play.
  if (t >= 1 || tabla->krajIgre) {
    od_ = -1;
    natpis->SetActive(false);
    return;
  }
  if (!natpis->activeSelf()) natpis->SetActive(true);
  // Rising for the first half, fading out in the second.
  const float dizanje = kPodizanje * static_cast<float>(std::min(1.0, t * 2));
  const float alpha = static_cast<float>(t < 0.5 ? 1.0 : 2 * (1 - t));
  const engine::Vec3 p = natpis->localPosition();
  natpis->SetLocalPosition({mesto_.x, mesto_.y + smer_ * (kIznadGlave + dizanje), p.z});
  engine::Color c = tekst->color();
  c.a = alpha;
  tekst->SetColor(c);
  if (pozadina) pozadina->SetAlpha(alpha);
}

bool NatpisEfekta::IdleWithoutInput() const {
  return !isActiveAndEnabled() || !tabla || (od_ < 0 && tabla->brojEfekata == vidjenih_);
}
