#pragma once

// How many of the engine's fixed 1/60 s steps a frame of the page's clock
// runs: the time since the last frame, in whole steps, with a quarter of a
// step of slack so that a display's jitter does not alternate between none
// and two; after a slow frame it catches up, but never more than kMostSteps
// at once (the rest of the delay is dropped, as a phone drops it).
namespace web {

class FrameSteps {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr int kMostSteps = 4;

  // Steps due at `now` (seconds on the page's clock). The first frame runs one.
  int Due(double now);
  // The time up to `now` was passed without running it (idle frames were
  // skipped): the next frame counts from there.
  void Rest(double now);
  double last() const { return last_; }

 private:
  bool started_ = false;
  double last_ = 0;
  double owed_ = 0;  // time not yet run, in seconds
};

}  // namespace web
