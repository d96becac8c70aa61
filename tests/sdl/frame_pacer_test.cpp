#include "frontend/frame_pacer.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

constexpr double kTick = FramePacer::kTick;

TEST(FramePacerTest, TicksAtSixtyHertzOfRealTime) {
  FramePacer pacer(100.0);
  EXPECT_EQ(pacer.TicksDue(100.0), 1);  // the first frame is due at once
  EXPECT_EQ(pacer.TicksDue(100.0 + kTick * 0.5), 0);
  EXPECT_NEAR(pacer.SecondsUntilNextTick(100.0 + kTick * 0.5), kTick * 0.5, 1e-9);
  EXPECT_EQ(pacer.TicksDue(100.0 + kTick * 1.01), 1);
  // One second of real time in uneven steps: 60 frames in all.
  int frames = 0;
  for (double t = 100.0 + kTick * 1.01; t < 101.0 + kTick * 1.01 - 1e-9; t += 0.007) {
    frames += pacer.TicksDue(t + 0.007);
  }
  EXPECT_NEAR(frames, 60, 1);
}

TEST(FramePacerTest, AStallRunsAFewFramesAndDropsTheRestIntoTheRealDelta) {
  FramePacer pacer(0.0);
  EXPECT_EQ(pacer.TicksDue(0.0), 1);
  EXPECT_DOUBLE_EQ(pacer.TakeRealDelta(), kTick);
  // Two seconds late: only kMaxCatchUp frames, the rest counted as real time.
  EXPECT_EQ(pacer.TicksDue(2.0), FramePacer::kMaxCatchUp);
  const double real = pacer.TakeRealDelta();
  EXPECT_GT(real, 1.8);
  EXPECT_DOUBLE_EQ(pacer.TakeRealDelta(), kTick);  // consumed
  EXPECT_EQ(pacer.TicksDue(2.0), 0);
}

TEST(FramePacerTest, NoFramesWhilePausedAndTheTimeAwayIsReportedOnce) {
  FramePacer pacer(0.0);
  pacer.TicksDue(0.0);
  pacer.TakeRealDelta();
  pacer.SetPaused(true, 0.01);
  EXPECT_EQ(pacer.TicksDue(5.0), 0);
  EXPECT_LT(pacer.SecondsUntilNextTick(5.0), 0);  // wait for events only
  pacer.SetPaused(false, 10.01);
  EXPECT_EQ(pacer.TicksDue(10.01), 1);  // no catching up of the ten seconds
  EXPECT_NEAR(pacer.TakeRealDelta(), 10.0 + kTick, 1e-9);
  EXPECT_EQ(pacer.TicksDue(10.01 + kTick * 0.5), 0);
}

}  // namespace
}  // namespace frontend
