// Game time, real time and the wall clock: exact over many frames of one
// length, continuous when the length changes, and movable by tests.

#include "engine/time.h"

#include <chrono>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

TEST(GameTime, FramesOfOneLengthAddUpExactly) {
  struct Case {
    double delta;
    int frames;
    double expected;
  };
  const Case cases[] = {
      {1.0 / 60, 60, 1.0},        {1.0 / 60, 78, 1.3}, {1.0 / 60, 6000, 100.0},
      {1.0 / 60, 216000, 3600.0}, {1.0 / 30, 90, 3.0}, {0.1, 10, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames of " + std::to_string(c.delta));
    Time t;
    for (int i = 0; i < c.frames; ++i) t.BeginFrame(c.delta, c.delta);
    EXPECT_DOUBLE_EQ(t.time(), c.expected);
    EXPECT_EQ(t.frameCount(), c.frames);
    EXPECT_FLOAT_EQ(t.deltaTime(), static_cast<float>(c.delta));
  }
  // One second of 1/60 frames is exactly one, not merely close to it.
  Time t;
  for (int i = 0; i < 60; ++i) t.BeginFrame(1.0 / 60, 1.0 / 60);
  EXPECT_EQ(t.time(), 1.0);
}

TEST(GameTime, StaysContinuousWhenTheFrameLengthChanges) {
  Time t;
  for (int i = 0; i < 30; ++i) t.BeginFrame(1.0 / 60, 0);
  for (int i = 0; i < 30; ++i) t.BeginFrame(1.0 / 30, 0);
  EXPECT_DOUBLE_EQ(t.time(), 1.5);
  t.BeginFrame(0, 0);  // a paused frame adds nothing
  EXPECT_DOUBLE_EQ(t.time(), 1.5);
  t.BeginFrame(-1, -1);  // nor does a negative one
  EXPECT_DOUBLE_EQ(t.time(), 1.5);
  EXPECT_EQ(t.deltaTime(), 0.0f);
  for (int i = 0; i < 60; ++i) t.BeginFrame(1.0 / 60, 0);
  EXPECT_DOUBLE_EQ(t.time(), 2.5);
  EXPECT_EQ(t.frameCount(), 122);
}

TEST(GameTime, RealTimeFollowsItsOwnDelta) {
  Time t;
  for (int i = 0; i < 60; ++i) t.BeginFrame(0, 1.0 / 60);  // game paused, real time runs
  EXPECT_EQ(t.time(), 0.0);
  EXPECT_NEAR(t.realtimeSinceStartup(), 1.0, 1e-9);
}

TEST(GameTime, RealTimeOfFramesOfOneLengthIsCountedExactly) {
  Time t;
  for (int i = 0; i < 1794; ++i) t.BeginFrame(1.0 / 60, 1.0 / 60);
  EXPECT_EQ(t.realtimeSinceStartup(), 29.9);
  for (int i = 0; i < 6; ++i) t.BeginFrame(1.0 / 60, 1.0 / 60);
  EXPECT_EQ(t.realtimeSinceStartup(), 30.0);
  t.BeginFrame(1.0 / 60, 0.5);
  t.BeginFrame(1.0 / 60, 1.0 / 60);
  EXPECT_NEAR(t.realtimeSinceStartup(), 30.5 + 1.0 / 60, 1e-12);
}

TEST(GameTime, TheEngineFrameAdvancesTime) {
  Engine engine{EngineConfig{}};
  for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
  EXPECT_EQ(engine.time().time(), 1.0);
  EXPECT_EQ(engine.time().frameCount(), 60);
  engine.Frame(kFrame, 0.5);
  EXPECT_NEAR(engine.time().realtimeSinceStartup(), 1.5, 1e-9);
}

TEST(WallClock, IsFixedByTestsAndMovesOnlyForward) {
  using namespace std::chrono;
  Time t;
  const system_clock::time_point base = sys_days{year{2024} / 3 / 1} + hours{23};
  t.SetWallClock(base);
  EXPECT_EQ(t.Now(), base);
  for (int i = 0; i < 600; ++i) t.BeginFrame(1.0 / 60, 1.0 / 60);
  EXPECT_EQ(t.Now(), base) << "frames do not move a fixed wall clock";
  t.AdvanceWallClock(3600);  // past midnight into the next day
  EXPECT_EQ(floor<days>(t.Now()), sys_days{year{2024} / 3 / 2});
  EXPECT_EQ(t.Now(), base + hours{1});
  t.AdvanceWallClock(-100);
  EXPECT_EQ(t.Now(), base + hours{1});
  t.AdvanceWallClock(0.5);
  EXPECT_EQ(t.Now(), base + hours{1} + milliseconds{500});
  // Fixing it again forgets the offset.
  t.SetWallClock(base);
  EXPECT_EQ(t.Now(), base);
}

TEST(WallClock, FollowsTheSystemClockPlusTheOffsetByDefault) {
  using namespace std::chrono;
  Time t;
  t.AdvanceWallClock(86400);
  const auto ahead = t.Now() - system_clock::now();
  EXPECT_GT(ahead, hours{23});
  EXPECT_LT(ahead, hours{25});
}

}  // namespace
}  // namespace engine::testing
