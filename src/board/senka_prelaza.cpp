/*
 * Works out each frame what the copy should show and compares it with what it shows now; the
 * sprite is touched only when they differ. An empty Prikaz stands for every reason to show
 * nothing, so hiding needs no separate path. The idle check makes the same comparison, and so
 * agrees with Update on whether there is work.
 */
#include "board/senka_prelaza.h"

#include <cstdlib>

#include "board/parce_table_mt.h"
#include "engine/render.h"

SenkaPrelaza::Prikaz SenkaPrelaza::Procitaj() const {
  if (!tabla || tabla->krajIgre || tabla->matricaPolja.empty()) return {};
  const poljeMatrice glava{tabla->pozicijaGlaveX, tabla->pozicijaGlaveY};
  if (!tabla->UnutarTable(glava.x, glava.y)) return {};
  const int smer = static_cast<int>(tabla->smerKretanja);
  // On a board 10 cells wide, a head at x = 9 moving right gets x = 0 as its next cell. The jump
  // of 9 reveals the wrap, and the copy goes to 0 - 1 = -1.
  const poljeMatrice sledece = Sused(glava, smer, tabla->sirina(), tabla->visina());
  // Only a step that comes back on the other side.
  if (std::abs(sledece.x - glava.x) <= 1 && std::abs(sledece.y - glava.y) <= 1) return {};
  const ParceTableMT* celija = tabla->PrikazPolja(glava.x, glava.y);
  if (!celija || celija->prethodnoUkljuceno < 0 ||
      static_cast<size_t>(celija->prethodnoUkljuceno) >= celija->Deca.size()) {
    return {};
  }
  const engine::GameObject* slika = celija->Deca[static_cast<size_t>(celija->prethodnoUkljuceno)];
  if (!slika || !slika->Get<engine::SpriteRenderer>()) return {};
  // The cell just outside the edge the head comes in by: one step back from
  // the cell it will enter.
  const int dx = smer == 0 ? 1 : smer == 1 ? -1 : 0;
  const int dy = smer == 2 ? 1 : smer == 3 ? -1 : 0;
  return {{sledece.x - dx, sledece.y - dy}, slika};
}

void SenkaPrelaza::Update() {
  if (!senka) return;
  const Prikaz novi = Procitaj();
  if (novi == prikazan_) return;
  prikazan_ = novi;
  auto* crtez = senka->Get<engine::SpriteRenderer>();
  const bool vidljiva = novi.slika && crtez;
  if (vidljiva) {
    const auto* izvor = novi.slika->Get<engine::SpriteRenderer>();
    crtez->SetPicture(izvor->picture());
    crtez->SetTint(izvor->tint());
    crtez->SetAlpha(kProvidnost * izvor->alpha());
    // The same size on screen as the head's own picture.
    const engine::Vec3 s = novi.slika->lossyScale();
    // The parent's scale is divided out: a head picture at scale 2 under a parent at scale 4 needs
    // a local scale of 0.5. A zero parent scale is not divided by.
    const engine::Vec3 r = senka->parent() ? senka->parent()->lossyScale() : engine::Vec3{1, 1, 1};
    senka->SetLocalScale({r.x != 0 ? s.x / r.x : s.x, r.y != 0 ? s.y / r.y : s.y, 1});
    // This cell lies outside the board, so the placement relies on PozicijaPolja continuing past
    // the edge.
    const engine::Vec2 p = tabla->PozicijaPolja(novi.mesto.x, novi.mesto.y);
    senka->SetLocalPosition({p.x, p.y, senka->localPosition().z});
  }
  if (senka->activeSelf() != vidljiva) senka->SetActive(vidljiva);
}

bool SenkaPrelaza::IdleWithoutInput() const {
  return !isActiveAndEnabled() || !senka || Procitaj() == prikazan_;
}

void SenkaPrelaza::OnDisable() {
  if (senka && senka->activeSelf()) senka->SetActive(false);
  // Forgetting what was shown makes the next Update after enabling see a difference and show the
  // copy again.
  prikazan_ = {};
}
