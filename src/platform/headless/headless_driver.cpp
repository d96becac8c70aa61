/*
 * Steps the engine by whole frames of its own length, for a count or a span of game time, ending
 * early when a quit is requested.
 */
#include "platform/headless/headless_driver.h"

HeadlessDriver::HeadlessDriver(engine::Engine& engine) : engine_(engine) {
  engine_.time().SetWallClock(kStart, true);
}

void HeadlessDriver::RunFrames(long frames) {
  for (long i = 0; i < frames && !engine_.quitRequested(); ++i) {
    engine_.Frame(engine_.time().frameSeconds());
  }
}

void HeadlessDriver::RunSeconds(double seconds) {
  const double end = engine_.time().time() + seconds;
  while (!engine::AtLeast(engine_.time().time(), end) && !engine_.quitRequested()) {
    engine_.Frame(engine_.time().frameSeconds());
  }
}
