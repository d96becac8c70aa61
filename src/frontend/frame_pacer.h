#pragma once

// When the desktop loop runs game frames: the game ticks in fixed steps of
// real time (1/60 s unless told otherwise), whatever the display's refresh
// rate. After a stall at
// most kMaxCatchUp frames run at once and the rest of the late time is
// dropped; while the application is paused no frames run. Dropped and paused
// time is not lost to the real clock: the next frame reports it as its real
// delta. Pure logic on a clock handed in, so that it can be tested.

namespace frontend {

class FramePacer {
 public:
  // The tick of a game at 60 frames a second.
  static constexpr double kTick = 1.0 / 60.0;
  static constexpr int kMaxCatchUp = 5;

  // The first frame is due at `now`; frames are `tick` seconds apart.
  explicit FramePacer(double now, double tick = kTick) : next_(now), tick_(tick) {}

  double tick() const { return tick_; }
  // The length of the frames from the next one on.
  void SetTick(double tick) { tick_ = tick; }

  // Frames due at `now` (0 while paused); they count as run.
  int TicksDue(double now);
  // Frames due at `now`, at most `most` and with no catch-up limit, that pass
  // without running because the game had nothing to do in them (0 while
  // paused). They count as run, each with a real delta of one tick.
  long PassIdle(double now, long most);
  // The real delta of the next frame: one tick plus any time dropped or
  // paused since the last frame. Consumes the extra time.
  double TakeRealDelta();
  // Seconds from `now` until the next frame is due (0 when one is due now);
  // a negative value while paused: wait for events only.
  double SecondsUntilNextTick(double now) const;

  void SetPaused(bool paused, double now);
  bool paused() const { return paused_; }

 private:
  double next_;
  double tick_;
  double extraReal_ = 0;
  double pausedAt_ = 0;
  bool paused_ = false;
};

}  // namespace frontend
