// The frame step on a clock handed in: frames on the 60 Hz beat, idle frames
// passed without running, pictures presented only when something changed.
#include "frontend/frame_step.h"

#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace frontend {
namespace {

constexpr double kTick = FramePacer::kTick;

// Counts its updates; idle without input when asked, so frames can pass unrun.
class Counter : public engine::Component {
 public:
  int updates = 0;
  bool idle = false;
  using Component::Invoke;
  using Component::On;

 protected:
  void Update() override { ++updates; }
  bool IdleWithoutInput() const override { return idle; }
};

class FrameStepTest : public ::testing::Test {
 protected:
  FrameStepTest() : engine_(engine::EngineConfig{}) {
    engine::Log::SetEcho(false);
    counter_ = &engine_.scene().Create("C").Add<Counter>();
    hooks_.present = [this] {
      ++presented_;
      return stretched_;
    };
  }
  ~FrameStepTest() override {
    engine::Log::Drain();
    engine::Log::SetEcho(true);
  }

  engine::Engine engine_;
  Counter* counter_ = nullptr;
  FrameHooks hooks_;
  FrameCounts counts_;
  int presented_ = 0;
  bool stretched_ = false;
};

TEST_F(FrameStepTest, FramesRunOnTheBeatAndCatchUpAtMostFiveAfterAStall) {
  FrameStep step(engine_, hooks_, counts_, 10.0);
  EXPECT_TRUE(step.Step(9.99));
  EXPECT_EQ(counts_.frames, 0) << "nothing is due before the first frame's time";
  EXPECT_TRUE(step.Step(10.0));
  EXPECT_EQ(counts_.frames, 1);
  EXPECT_TRUE(step.Step(10.0 + 0.5 * kTick));
  EXPECT_EQ(counts_.frames, 1);
  EXPECT_TRUE(step.Step(10.0 + 1.0 * kTick));
  EXPECT_EQ(counts_.frames, 2);
  EXPECT_TRUE(step.Step(12.0));  // a stall of two seconds
  EXPECT_EQ(counts_.frames, 2 + FramePacer::kMaxCatchUp);
  EXPECT_EQ(counter_->updates, counts_.frames);
  // The dropped time reaches the game as real time, not as game time.
  EXPECT_NEAR(engine_.time().time(), counts_.frames * kTick, 1e-9);
  EXPECT_GT(engine_.time().realtimeSinceStartup(), 1.9);
}

TEST_F(FrameStepTest, TheTickIsTheEnginesFrameRate) {
  engine_.time().SetTargetFrameRate(30);
  FrameStep step(engine_, hooks_, counts_, 0.0);
  step.Step(0.0);
  step.Step(1.5 / 60);
  EXPECT_EQ(counts_.frames, 1) << "the next frame is a thirtieth of a second later";
  step.Step(1.0 / 30);
  EXPECT_EQ(counts_.frames, 2);
  EXPECT_FLOAT_EQ(engine_.time().deltaTime(), 1.0f / 30);
  // The game changes its rate: the frames after the one already due follow it.
  engine_.time().SetTargetFrameRate(60);
  step.Step(2.0 / 30);
  EXPECT_EQ(counts_.frames, 3);
  EXPECT_FLOAT_EQ(engine_.time().deltaTime(), 1.0f / 60);
  step.Step(2.0 / 30 + 1.0 / 60);
  EXPECT_EQ(counts_.frames, 4);
  // A rate that makes no sense counts as 60.
  for (int rate : {0, -5, 100000}) {
    engine_.time().SetTargetFrameRate(rate);
    EXPECT_EQ(engine_.time().frameSeconds(), kTick) << rate;
  }
}

TEST_F(FrameStepTest, APictureIsPresentedOnlyWhenTheSceneChangedOrARepaintIsWanted) {
  counter_->idle = true;
  FrameStep step(engine_, hooks_, counts_, 0.0);
  step.Step(0.0);
  EXPECT_EQ(presented_, 1) << "the first picture";
  step.Step(kTick);
  step.Step(2 * kTick);
  EXPECT_EQ(counts_.frames, 3);
  EXPECT_EQ(presented_, 1) << "frames that change nothing present nothing";
  step.Repaint();
  step.Step(2 * kTick);
  EXPECT_EQ(presented_, 2);
  engine_.scene().Create("New");
  step.Step(3 * kTick);
  EXPECT_EQ(presented_, 3);
  // A picture drawn stretched is drawn again at the next step.
  stretched_ = true;
  engine_.scene().Create("Other");
  step.Step(4 * kTick);
  stretched_ = false;
  step.Step(4 * kTick);
  step.Step(4 * kTick);
  EXPECT_EQ(presented_, 5);
  EXPECT_EQ(counts_.presents, presented_);
}

TEST_F(FrameStepTest, IdleFramesPassWithoutRunningUntilTheFirstWithSomethingToDo) {
  counter_->idle = true;
  int ticks = 0;
  counter_->On("Tick", [&] { ++ticks; });
  FrameStep step(engine_, hooks_, counts_, 0.0);
  step.Step(0.0);
  counter_->Invoke("Tick", 0.5);
  const int updates = counter_->updates;
  // The wait reaches past the idle frames to the one the call is due in.
  const double wait = step.Wait(kTick);
  EXPECT_GT(wait, 20 * kTick);
  EXPECT_LT(wait, 40 * kTick);
  step.Step(kTick + wait);
  EXPECT_EQ(ticks, 1);
  EXPECT_GT(counts_.idleFrames, 20);
  EXPECT_EQ(counter_->updates - updates, counts_.frames - 1) << "idle frames run no Update";
  EXPECT_NEAR(engine_.time().time(), (counts_.frames + counts_.idleFrames) * kTick, 1e-9);

  // With idling refused every frame runs.
  FrameCounts all;
  FrameHooks busy = hooks_;
  busy.mayIdle = [] { return false; };
  FrameStep every(engine_, busy, all, 100.0);
  EXPECT_NEAR(every.Wait(100.0), 0.0, 1e-12);
  every.Step(100.0 + 10 * kTick);
  EXPECT_EQ(all.idleFrames, 0);
  EXPECT_EQ(all.frames, FramePacer::kMaxCatchUp);
}

TEST_F(FrameStepTest, PausedNothingRunsAndARunEndsWhenAHookOrTheGameSaysSo) {
  FrameStep step(engine_, hooks_, counts_, 0.0);
  step.SetPaused(true, 0.0);
  EXPECT_LT(step.Wait(0.0), 0) << "paused: wait for an event only";
  EXPECT_TRUE(step.Step(1.0));
  EXPECT_EQ(counts_.frames, 0);
  step.SetPaused(false, 1.0);
  EXPECT_TRUE(step.Step(1.0));
  EXPECT_EQ(counts_.frames, 1);

  int before = 0;
  FrameHooks stopping = hooks_;
  stopping.beforeFrame = [&] { return ++before < 3; };
  FrameCounts counts;
  FrameStep ending(engine_, stopping, counts, 5.0);
  EXPECT_TRUE(ending.Step(5.0 + kTick));
  EXPECT_FALSE(ending.Step(5.0 + 3 * kTick));
  EXPECT_EQ(counts.frames, 2) << "the frame its hook refused does not run";

  FrameCounts last;
  FrameStep quitting(engine_, hooks_, last, 9.0);
  engine_.Quit();
  EXPECT_FALSE(quitting.Step(9.0 + 3 * kTick));
  EXPECT_EQ(last.frames, 1) << "no frame runs after the game asked to quit";
}

}  // namespace
}  // namespace frontend
