#include "engine/time.h"

#include <cmath>

namespace engine {

namespace {

using WallDuration = std::chrono::system_clock::duration;

// Seconds to the clock's units, rounded to the nearest (a frame count's
// seconds are a hair off in doubles: truncating would lose a unit).
WallDuration ToWall(double seconds) {
  return std::chrono::round<WallDuration>(std::chrono::duration<double>(seconds));
}

}  // namespace

std::chrono::system_clock::time_point Time::Now() const {
  if (!fixedWall_) return std::chrono::system_clock::now() + wallOffset_;
  auto now = wallBase_ + wallOffset_;
  if (wallWithFrames_) now += ToWall(realtime_ - wallRealStart_);
  return now;
}

void Time::AdvanceWallClock(double seconds) {
  if (seconds > 0) wallOffset_ += ToWall(seconds);
}

void Time::SetWallClock(std::chrono::system_clock::time_point base, bool withFrames) {
  fixedWall_ = true;
  wallWithFrames_ = withFrames;
  wallRealStart_ = realtime_;
  wallBase_ = base;
  wallOffset_ = WallDuration(0);
}

namespace {

// `ticks` frames of `length` seconds: divided by the frame rate when the
// length is one over a whole rate (1/60 s), so that 1800 frames are exactly
// 30 s, else multiplied.
double Ticks(int64_t ticks, double length) {
  const double rate = 1.0 / length;
  const double whole = std::round(rate);
  if (whole >= 1 && std::fabs(rate - whole) < 1e-9) return static_cast<double>(ticks) / whole;
  return static_cast<double>(ticks) * length;
}

}  // namespace

void Time::Clock::Advance(double delta, bool first) {
  // Runs of one constant length are counted, not summed.
  if (!first && delta == tickLength) {
    ++ticks;
  } else {
    ticks = 1;
    base = now;
    tickLength = delta;
  }
  now = delta > 0 ? base + Ticks(ticks, delta) : base;
}

void Time::BeginFrame(double delta, double realDelta) {
  if (delta < 0) delta = 0;
  if (realDelta < 0) realDelta = 0;
  game_.Advance(delta, frame_ == 0);
  real_.Advance(realDelta, frame_ == 0);
  time_ = game_.now;
  realtime_ = real_.now;
  delta_ = static_cast<float>(delta);
  ++frame_;
}

}  // namespace engine
