#pragma once

#include <functional>
#include <vector>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/render.h"

// A text whose words can be clicked: a press and a release on one of its
// glyphs, through the camera that sees it, logs the word and runs the
// actions the scene configured. A click between glyphs does nothing.
class ClickableTextMT : public engine::Component {
 public:
  // The camera that hit-tests the text (the scene's HUD camera).
  engine::Camera* kamera = nullptr;
  std::vector<std::function<void()>> customEventOnTextClick;

  // The character under screen point `screen` (pixels, y up), or -1.
  int ZnakPodTackom(engine::Vec2 screen) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::TextRenderer* tekst_ = nullptr;
  bool pritisnut_ = false;
};
