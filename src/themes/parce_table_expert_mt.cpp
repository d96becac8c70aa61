/*
 * Both UkljuciDeo overloads lead, for a kind in range, to one step that shows the picture through
 * the base class and then tints it.
 */
#include "themes/parce_table_expert_mt.h"

#include "engine/render.h"

void ParceTableExpertMT::UkljuciDeo(TipParceta deo) {
  UkljuciDeo(deo, kBezBoje);
}

void ParceTableExpertMT::UkljuciDeo(TipParceta deo, int boja) {
  const int t = static_cast<int>(deo);
  if (t < 0 || t >= kBrojTipova) return;
  if (deo == TipParceta::PraznoPolje) {
    IskljuciSve();
    return;
  }
  UkljuciDete(SlotZaTip(deo), boja);
}

void ParceTableExpertMT::UkljuciDete(int dete, int boja) {
  UkljuciDete(dete);
  if (dete < 0 || dete >= static_cast<int>(Deca.size()) || !Deca[dete]) return;
  // With kBezBoje at 10, the neutral tint takes effect only when the table has an eleventh entry.
  if (boja < 0 || boja >= static_cast<int>(bojeSve.size())) return;
  if (auto* slika = Deca[dete]->Get<engine::SpriteRenderer>()) slika->SetTint(bojeSve[boja]);
}
