#pragma once

#include <cstdint>
#include <functional>

#include "frontend/frame_pacer.h"

namespace engine {
class Engine;
}

// The frame loop of a front end as one call per tick: Step(now) runs the game
// frames that are due on the pacer's beat (the engine's frameSeconds, 60 Hz), passes the frames in
// which the game would only pass time without running them, and presents a picture only when the
// scene changed or a repaint was asked for. A blocking loop waits Wait(now) seconds for an event
// between two Steps; a browser calls Step from each animation frame. Single-threaded: every call on
// the thread that runs the game.

namespace frontend {

// Counters of a run, for tests and benchmarks.
struct FrameCounts {
  long long frames = 0;      // game frames run
  long long idleFrames = 0;  // frames passed without running: nothing to do in them
  long long presents = 0;    // pictures presented
};

struct FrameHooks {
  // Called before every game frame that runs; returning false ends the run.
  std::function<bool()> beforeFrame;
  // Whether frames in which the game has nothing to do may pass without
  // running (and without beforeFrame); unset means they may.
  std::function<bool()> mayIdle;
  // Draws the scene and shows it; returns whether it must be drawn again at
  // the next Step even if nothing changes (pictures stretched to save time).
  std::function<bool()> present;
};

// Runs one game frame of one tick (the engine's frameSeconds) after its
// beforeFrame, counting it; false when beforeFrame ends the run (the frame
// does not run then).
bool RunFrame(engine::Engine& engine, const std::function<bool()>& beforeFrame, double realDelta,
              FrameCounts& counts);

class FrameStep {
 public:
  // The longest sleep through idle frames, so that a loop looks round now and then.
  static constexpr int64_t kMostIdleFrames = 600;

  // The first frame is due at `now`. `counts` must outlive this object.
  FrameStep(engine::Engine& engine, FrameHooks hooks, FrameCounts& counts, double now);

  // Seconds a loop may wait for an event before the next Step: until the
  // next due frame, or past the frames in which the game would only pass time
  // (counted now, and passed by the next PassIdle). Negative while paused:
  // wait for an event only.
  double Wait(double now);
  // Passes the idle frames counted by Wait whose time has come; call it
  // before handling the events that came meanwhile, as an event belongs to
  // the first frame after it. Step calls it too.
  void PassIdle(double now);
  // Passes idle frames, runs the frames due at `now` (at most the pacer's
  // catch-up) and presents when something changed. False when the run ends:
  // beforeFrame said so or the game asked to quit.
  bool Step(double now);
  // Presents when the scene's revision changed since the last present or a
  // repaint is wanted.
  void Present();

  // The output lost its pixels (resized, exposed, reset): the next Step presents.
  void Repaint() { repaint_ = true; }
  // While paused no frames run; the time away reaches the game as real time.
  void SetPaused(bool paused, double now) { pacer_.SetPaused(paused, now); }
  bool paused() const { return pacer_.paused(); }

 private:
  engine::Engine& engine_;
  FrameHooks hooks_;
  FrameCounts& counts_;
  // The pacer's tick follows the engine's frame rate.
  void FollowFrameRate();

  FramePacer pacer_;
  int64_t idle_ = 0;  // frames counted idle by Wait, not yet passed
  bool repaint_ = true;
  uint64_t shown_ = 0;
};

}  // namespace frontend
