#include "board/zvuci_table.h"

int ZvuciTable::PrikazaniBroj() const {
  if (!odbrojavanje || !odbrojavanje->isActiveAndEnabled()) return -1;
  for (size_t i = 0; i < odbrojavanje->brojevi.size(); ++i) {
    const engine::GameObject* b = odbrojavanje->brojevi[i];
    if (b && b->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}

void ZvuciTable::Update() {
  if (!tabla || tabla->matricaPolja.empty()) return;
  const int broj = PrikazaniBroj();
  if (broj >= 0 && broj != broj_ && odbroj) odbroj->Play();
  broj_ = broj;

  // A turn is a change of direction of a living snake; the revive sets the
  // direction of the snake it puts back, which is no turn.
  const bool mrtva = tabla->krajIgre;
  if (video_ && !mrtva && !mrtva_ && tabla->smerKretanja != smer_ && okret) okret->Play();
  if (video_ && mrtva && !mrtva_ && smrt) smrt->Play();
  smer_ = tabla->smerKretanja;
  mrtva_ = mrtva;
  video_ = true;
}

bool ZvuciTable::IdleWithoutInput() const {
  if (!isActiveAndEnabled() || !tabla || tabla->matricaPolja.empty()) return true;
  return video_ && PrikazaniBroj() == broj_ && tabla->smerKretanja == smer_ &&
         tabla->krajIgre == mrtva_;
}
