/*
 * Keeps game frames on a fixed beat by moving one deadline, next_, forward by whole ticks; time
 * dropped or paused collects in extraReal_ until TakeRealDelta hands it out.
 */
#include "frontend/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace frontend {

int FramePacer::TicksDue(double now) {
  if (paused_ || now < next_) return 0;
  const double late = now - next_;
  // The frame at next_ itself counts, hence the added one: 6.5 ticks late gives 7 due, of which 2
  // are dropped into extraReal_ and 5 run, leaving next_ half a tick after now.
  long due = static_cast<long>(std::floor(late / tick_)) + 1;
  if (due > kMaxCatchUp) {
    const long dropped = due - kMaxCatchUp;
    extraReal_ += dropped * tick_;
    next_ += dropped * tick_;
    due = kMaxCatchUp;
  }
  next_ += due * tick_;
  return static_cast<int>(due);
}

long FramePacer::PassIdle(double now, long most) {
  if (paused_ || now < next_ || most <= 0) return 0;
  const long due = std::min(most, static_cast<long>(std::floor((now - next_) / tick_)) + 1);
  next_ += due * tick_;
  return due;
}

double FramePacer::TakeRealDelta() {
  const double d = tick_ + extraReal_;
  extraReal_ = 0;
  return d;
}

double FramePacer::SecondsUntilNextTick(double now) const {
  if (paused_) return -1;
  return now >= next_ ? 0 : next_ - now;
}

void FramePacer::SetPaused(bool paused, double now) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    pausedAt_ = now;
    return;
  }
  if (now > pausedAt_) extraReal_ += now - pausedAt_;
  // Resume on the beat of the present, not by catching up the time away.
  if (next_ < now) next_ = now;
}

}  // namespace frontend
