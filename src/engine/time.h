#pragma once

#include <chrono>
#include <cstdint>

// Game time, frame delta, real time since start and the wall clock. The
// driver advances them; rules read them only through here.

namespace engine {

// Rules of the form "at least N seconds" compare times within this margin, far
// below a frame, so that a span of exactly N seconds of frames counts as N
// whatever frame it starts at (2.05 + 30 is not exactly 32.05 in doubles).
inline constexpr double kTimeTolerance = 1e-6;

// `elapsed` is at least `seconds`, within kTimeTolerance.
inline bool AtLeast(double elapsed, double seconds) {
  return elapsed >= seconds - kTimeTolerance;
}

// `elapsed` is more than `seconds` by more than kTimeTolerance.
inline bool MoreThan(double elapsed, double seconds) {
  return elapsed > seconds + kTimeTolerance;
}

class Time {
 public:
  // Game time (seconds) at the start of the current frame.
  double time() const { return time_; }
  // Length of the current frame in seconds.
  float deltaTime() const { return delta_; }
  // Real seconds since the engine started (simulated in the headless driver).
  double realtimeSinceStartup() const { return realtime_; }
  // Number of frames begun so far.
  int64_t frameCount() const { return frame_; }

  // Wall-clock date and time, including any offset tests or scripts added.
  std::chrono::system_clock::time_point Now() const;
  // Moves the wall clock forward without running frames (time spent away).
  void AdvanceWallClock(double seconds);
  // Fixes the wall clock's base; by default it follows the system clock. A
  // fixed clock moves only by AdvanceWallClock, and with `withFrames` also by
  // the real time of the frames run from now on (the headless driver's
  // simulated clock).
  void SetWallClock(std::chrono::system_clock::time_point base, bool withFrames = false);

  // Frames a second the drivers run the game at (60 unless the game says
  // otherwise); frameSeconds() is the length of one such frame, the tick of
  // every driver. A rate outside 1..1000 counts as 60.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  double frameSeconds() const {
    return 1.0 / (targetFrameRate_ >= 1 && targetFrameRate_ <= 1000 ? targetFrameRate_ : 60);
  }

  // Driver side: starts a new frame of `delta` game seconds and `realDelta` real seconds.
  void BeginFrame(double delta, double realDelta);

 private:
  // A clock that counts frames of one constant length exactly.
  struct Clock {
    double now = 0;
    double base = 0;
    double tickLength = 0;
    int64_t ticks = 0;
    void Advance(double delta, bool first);
  };
  double time_ = 0;
  float delta_ = 0;
  double realtime_ = 0;
  int64_t frame_ = 0;
  Clock game_;
  Clock real_;
  int targetFrameRate_ = 60;
  bool fixedWall_ = false;
  bool wallWithFrames_ = false;
  double wallRealStart_ = 0;
  std::chrono::system_clock::time_point wallBase_{};
  // Kept in the clock's own whole units, so that offsets add up exactly.
  std::chrono::system_clock::duration wallOffset_{0};
};

}  // namespace engine
