#pragma once

#include <functional>
#include <vector>

#include "engine/camera.h"
#include "engine/component.h"

// A picture button of the interface layer: when the pointer is pressed and
// released on its collider, it runs the actions configured for it.
class ClickableImage : public engine::Component {
 public:
  engine::Camera* HudCamera = nullptr;
  std::vector<std::function<void()>> customEventOnImageClick;

 protected:
  void Update() override;
  bool IdleWithoutInput() const override { return true; }
  void OnDisable() override { pritisnuto_ = false; }

 private:
  bool Pogodjen() const;
  bool pritisnuto_ = false;
};
