#pragma once

#include <chrono>

#include "engine/engine.h"

// Drives the engine with no window or device: every frame is exactly one
// tick of the engine's frame rate (1/60 s) of game and real time. The wall
// clock starts at kStart and moves only with the frames and the script's clock
// advances, so that a script plays the same game in every run.
class HeadlessDriver {
 public:
  // The frame of a game at 60 frames a second.
  static constexpr double kFrame = 1.0 / 60.0;
  // 2026-01-01 12:00:00 UTC: noon, so that the local date is the first of
  // January in nearly every time zone.
  static constexpr std::chrono::sys_seconds kStart{
      std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}.time_since_epoch() +
      std::chrono::hours{12}};

  explicit HeadlessDriver(engine::Engine& engine);

  void RunFrames(long frames);
  // Runs frames until at least `seconds` of game time have passed.
  void RunSeconds(double seconds);

  engine::Engine& engine() { return engine_; }

 private:
  engine::Engine& engine_;
};
