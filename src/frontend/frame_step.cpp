#include "frontend/frame_step.h"

#include <utility>

#include "engine/engine.h"

namespace frontend {

bool RunFrame(engine::Engine& engine, const std::function<bool()>& beforeFrame, double realDelta,
              FrameCounts& counts) {
  if (beforeFrame && !beforeFrame()) return false;
  engine.Frame(engine.time().frameSeconds(), realDelta);
  ++counts.frames;
  return true;
}

FrameStep::FrameStep(engine::Engine& engine, FrameHooks hooks, FrameCounts& counts, double now)
    : engine_(engine),
      hooks_(std::move(hooks)),
      counts_(counts),
      pacer_(now, engine.time().frameSeconds()) {}

void FrameStep::FollowFrameRate() {
  pacer_.SetTick(engine_.time().frameSeconds());
}

double FrameStep::Wait(double now) {
  FollowFrameRate();
  double wait = pacer_.SecondsUntilNextTick(now);
  // Frames in which the game would only pass time are not run: the wait
  // goes on through them until the first one with something to do.
  idle_ = 0;
  if (wait >= 0 && !repaint_ && (!hooks_.mayIdle || hooks_.mayIdle())) {
    idle_ = engine_.IdleFramesAhead(pacer_.tick(), kMostIdleFrames);
    wait += static_cast<double>(idle_) * pacer_.tick();
  }
  return wait;
}

void FrameStep::PassIdle(double now) {
  if (idle_ <= 0) return;
  const long passed = pacer_.PassIdle(now, static_cast<long>(idle_));
  idle_ = 0;
  engine_.SkipFrames(passed, pacer_.tick());
  counts_.idleFrames += passed;
}

bool FrameStep::Step(double now) {
  PassIdle(now);
  FollowFrameRate();
  for (int due = pacer_.TicksDue(now); due > 0; --due) {
    if (!RunFrame(engine_, hooks_.beforeFrame, pacer_.TakeRealDelta(), counts_)) return false;
    if (engine_.quitRequested()) break;
  }
  if (engine_.quitRequested()) return false;
  Present();
  return true;
}

void FrameStep::Present() {
  const uint64_t revision = engine_.scene().revision();
  if (!repaint_ && revision == shown_) return;
  // The present hook may look at the count: it is that of the pictures before this one.
  repaint_ = hooks_.present ? hooks_.present() : false;
  ++counts_.presents;
  shown_ = revision;
}

}  // namespace frontend
