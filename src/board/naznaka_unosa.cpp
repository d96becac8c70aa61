#include "board/naznaka_unosa.h"

#include "engine/input.h"

void NaznakaUnosa::Update() {
  const engine::Input& in = input();
  bool kljuc = false;
  for (int k = 0; k < engine::kKeyCount; ++k)
    kljuc = kljuc || in.GetKeyDown(static_cast<engine::Key>(k));
  if (kljuc) {
    saTastera_ = true;
  } else if (in.GetPointerDown() || !in.TouchesBegan().empty()) {
    saTastera_ = false;
  }

  bool shemaSaNaznakom = false;
  for (engine::SpriteRenderer* n : naznakeDodira) {
    if (!n) continue;
    if (n->enabled() == saTastera_) n->SetEnabled(!saTastera_);
    shemaSaNaznakom = shemaSaNaznakom || n->gameObject().activeInHierarchy();
  }
  const bool prikazi = saTastera_ && shemaSaNaznakom;
  if (tasteri && tasteri->activeSelf() != prikazi) tasteri->SetActive(prikazi);
}
