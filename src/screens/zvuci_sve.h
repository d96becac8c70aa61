#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/component.h"

// Plays the game's short sound effects by index (handler PustiZvuk). Each
// index has its own player; playing an index that still plays restarts it.
class ZvuciSve : public engine::Component {
 public:
  // One player per sound index, wired by the scene.
  std::vector<engine::AudioSource*> zvuciSvi;

  void PustiZvuk(int zvuk);

 protected:
  void Awake() override;
};
