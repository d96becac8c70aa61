#include "engine/time.h"

namespace engine {

std::chrono::system_clock::time_point Time::Now() const {
  auto base = fixedWall_ ? wallBase_ : std::chrono::system_clock::now();
  return base + std::chrono::duration_cast<std::chrono::system_clock::duration>(wallOffset_);
}

void Time::AdvanceWallClock(double seconds) {
  if (seconds > 0) wallOffset_ += std::chrono::duration<double>(seconds);
}

void Time::SetWallClock(std::chrono::system_clock::time_point base) {
  fixedWall_ = true;
  wallBase_ = base;
  wallOffset_ = std::chrono::duration<double>(0);
}

void Time::Clock::Advance(double delta, bool first) {
  if (!first && delta == length) {
    ++ticks;
  } else {
    ticks = 1;
    base = value;
    length = delta;
  }
  value = base + static_cast<double>(ticks) * delta;
}

void Time::BeginFrame(double delta, double realDelta) {
  if (delta < 0) delta = 0;
  if (realDelta < 0) realDelta = 0;
  // Frames of one constant length are counted exactly, so that 60 frames of
  // 1/60 s make exactly one second of game time and of real time.
  game_.Advance(delta, frame_ == 0);
  real_.Advance(realDelta, frame_ == 0);
  delta_ = static_cast<float>(delta);
  ++frame_;
}

}  // namespace engine
