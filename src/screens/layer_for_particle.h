#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"

// Puts the renderers of its object (sprites and texts, such as the pieces of
// a particle effect) on a named drawing layer at an order, when it starts.
class LayerForParticle : public engine::Component {
 public:
  std::string layer = "Default";
  int red_broj = 0;

  // The sorting layer of a layer name: "Background" -10, "Default" 0,
  // "Foreground" 10, "UI" 20; nothing for another name.
  static std::optional<int> SlojZaIme(std::string_view ime);

 protected:
  void Start() override;
};
