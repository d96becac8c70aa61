// What the engine calls an idle frame: one that would only pass time.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

class Idle : public EngineTest {};

// An Update that only reacts to input.
class Listener : public Component {
 public:
  int heard = 0;

 protected:
  void Update() override {
    if (input().GetKeyDown(Key::Up)) ++heard;
  }
  bool IdleWithoutInput() const override { return true; }
};

// A component without an Update of its own.
class Still : public Component {};

TEST_F(Idle, FramesAreIdleUntilTheFirstDueDelayedCall) {
  scene().Create("S").Add<Still>();
  Probe& p = Probed("P");
  p.On("Tick", [&] { p.Note("Tick"); });
  p.SetEnabled(false);
  Frames(2);
  EXPECT_EQ(engine_.IdleFramesAhead(kFrame, 1000), 1000) << "nothing waits";
  p.Invoke("Tick", 0.5);
  // Due in the 30th frame from now; the 29 before it are idle.
  EXPECT_EQ(engine_.IdleFramesAhead(kFrame, 1000), 29);
  EXPECT_EQ(engine_.IdleFramesAhead(kFrame, 10), 10);
  engine_.SkipFrames(29, kFrame);
  EXPECT_EQ(engine_.IdleFramesAhead(kFrame, 1000), 0);
  Take();
  Frames();
  EXPECT_EQ(Take(), (Trace{"P:Tick"}));
  EXPECT_EQ(engine_.time().frameCount(), 32);
}

TEST_F(Idle, AnyInputOrBusyComponentMakesTheNextFrameCount) {
  Listener& l = scene().Create("L").Add<Listener>();
  Frames(2);
  ASSERT_GT(engine_.IdleFramesAhead(kFrame, 5), 0);
  struct Case {
    const char* what;
    std::function<void(Input&)> give, undo;
  };
  const Case cases[] = {
      {"a key pressed", [](Input& in) { in.KeyEvent(Key::Up, true); },
       [](Input& in) { in.KeyEvent(Key::Up, false); }},
      {"the pointer moved",
       [](Input& in) {
         in.PointerMove({3, 4});
       },
       [](Input&) {}},
      {"a tap",
       [](Input& in) {
         in.PointerEvent(true, {3, 4});
         in.PointerEvent(false, {3, 4});
       },
       [](Input&) {}},
      {"another finger",
       [](Input& in) {
         in.ExtraTouchBegan(2, {5, 5});
       },
       [](Input&) {}},
  };
  for (const Case& c : cases) {
    c.give(engine_.input());
    EXPECT_EQ(engine_.IdleFramesAhead(kFrame, 5), 0) << c.what;
    Frames();
    c.undo(engine_.input());
    Frames(2);
    EXPECT_GT(engine_.IdleFramesAhead(kFrame, 5), 0) << c.what << ": quiet again";
  }
  EXPECT_EQ(l.heard, 1);
  // A component that does not say it is idle keeps every frame running.
  Probed("Busy");
  Frames(2);
  EXPECT_EQ(engine_.IdleFramesAhead(kFrame, 5), 0);
}

}  // namespace
}  // namespace engine::testing
