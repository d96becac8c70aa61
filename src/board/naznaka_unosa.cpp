/*
 * Tracks whether keys or touch gave the last input and makes the hint pictures follow it.
 */
#include "board/naznaka_unosa.h"

#include "engine/input.h"

void NaznakaUnosa::Update() {
  const engine::Input& in = input();
  bool kljuc = false;
  for (int k = 0; k < engine::kKeyCount; ++k)
    kljuc = kljuc || in.GetKeyDown(static_cast<engine::Key>(k));
  // Keys are tested first, so they win when a key and a touch begin in the same frame; with
  // neither, the last choice stays.
  if (kljuc) {
    saTastera_ = true;
  } else if (in.GetPointerDown() || !in.TouchesBegan().empty()) {
    saTastera_ = false;
  }

  for (engine::SpriteRenderer* n : naznakeDodira) {
    if (n && n->enabled() == saTastera_) n->SetEnabled(!saTastera_);
  }
  const bool prikazi = PrikaziTastere();
  if (tasteri && tasteri->activeSelf() != prikazi) tasteri->SetActive(prikazi);
}

bool NaznakaUnosa::PrikaziTastere() const {
  if (!saTastera_) return false;
  for (const engine::SpriteRenderer* n : naznakeDodira) {
    // A hint's object stays active while its renderer is off, so this still tells whether its
    // scheme is in use.
    if (n && n->gameObject().activeInHierarchy()) return true;
  }
  return false;
}

bool NaznakaUnosa::IdleWithoutInput() const {
  // A disabled component has nothing to update, so pictures that don't match must not keep it
  // busy.
  if (!isActiveAndEnabled()) return true;
  for (const engine::SpriteRenderer* n : naznakeDodira) {
    if (n && n->enabled() == saTastera_) return false;
  }
  return !tasteri || tasteri->activeSelf() == PrikaziTastere();
}
