/*
 * Sets the engine's target frame rate when the component awakes.
 */
#include "screens/bootrap.h"

#include "engine/time.h"

void Bootrap::Awake() {
  time().SetTargetFrameRate(kSlikaUSekundi);
}
