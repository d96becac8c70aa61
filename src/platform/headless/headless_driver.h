#pragma once

#include "engine/engine.h"

// Drives the engine with no window or device: every frame is exactly one
// tick of the engine's frame rate (1/60 s) of game and real time.
class HeadlessDriver {
 public:
  // The frame of a game at 60 frames a second.
  static constexpr double kFrame = 1.0 / 60.0;

  explicit HeadlessDriver(engine::Engine& engine) : engine_(engine) {}

  void RunFrames(long frames);
  // Runs frames until at least `seconds` of game time have passed.
  void RunSeconds(double seconds);

  engine::Engine& engine() { return engine_; }

 private:
  engine::Engine& engine_;
};
