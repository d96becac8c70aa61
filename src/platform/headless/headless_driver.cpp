#include "platform/headless/headless_driver.h"

void HeadlessDriver::RunFrames(long frames) {
  for (long i = 0; i < frames && !engine_.quitRequested(); ++i) {
    engine_.Frame(engine_.time().frameSeconds());
  }
}

void HeadlessDriver::RunSeconds(double seconds) {
  const double end = engine_.time().time() + seconds - 1e-9;
  while (engine_.time().time() < end && !engine_.quitRequested()) {
    engine_.Frame(engine_.time().frameSeconds());
  }
}
