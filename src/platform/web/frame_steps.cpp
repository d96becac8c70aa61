/*
 * Turns page-clock times into whole step counts, carrying the unrun remainder from one call to the
 * next in owed_.
 */
#include "platform/web/frame_steps.h"

#include <algorithm>
#include <cmath>

namespace web {

int FrameSteps::Due(double now) {
  if (!started_) {
    started_ = true;
    last_ = now;
    owed_ = 0;
    return 1;
  }
  owed_ += std::max(0.0, now - last_);
  last_ = now;
  // From 0.75 of a step a whole one runs: 0.8 owed gives 1 and leaves -0.2.
  const double whole = std::floor(owed_ / kStep + 0.25);
  if (whole > kMostSteps) {
    owed_ = 0;
    return kMostSteps;
  }
  const int steps = static_cast<int>(whole);
  owed_ -= steps * kStep;
  return steps;
}

void FrameSteps::Rest(double now) {
  owed_ = 0;
  last_ = now;
}

}  // namespace web
