// Input latching: events that arrive between two frames become the state of
// the next frame and stay the same throughout it.

#include "engine/input.h"

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

// The state of one key or of the pointer in one frame, as "DHU" flags
// (Down, Held, Up), '-' where not set.
std::string KeyState(const Input& in, Key k) {
  // The braces make a string of three single characters, so the flags keep fixed places.
  return std::string{in.GetKeyDown(k) ? 'D' : '-', in.GetKey(k) ? 'H' : '-',
                     in.GetKeyUp(k) ? 'U' : '-'};
}
std::string PointerState(const Input& in) {
  return std::string{in.GetPointerDown() ? 'D' : '-', in.GetPointer() ? 'H' : '-',
                     in.GetPointerUp() ? 'U' : '-'};
}

// Events only queue up; BeginFrame turns them into the state that the getters report until the
// next BeginFrame.
TEST(InputLatch, KeyEventsBetweenFramesBecomeTheNextFramesState) {
  // Events before each frame and the state of Z seen during that frame.
  struct Frame {
    const char* what;
    std::vector<bool> events;  // pressed / released, in order
    const char* state;
  };
  // One Input runs through all the rows, so each row starts from the key state the previous one
  // left. Their order matters: "released and pressed again" needs the key held from the row
  // before.
  const std::vector<Frame> frames = {
      {"nothing yet", {}, "---"},
      {"pressed", {true}, "DH-"},
      {"held", {}, "-H-"},
      {"key repeat while held: no new press", {true}, "-H-"},
      {"released", {false}, "--U"},
      {"nothing", {}, "---"},
      {"press and release between two frames: still seen", {true, false}, "DHU"},
      {"gone the frame after", {}, "---"},
      {"tapped, then held again", {true, false, true}, "DHU"},
      {"still held", {}, "-H-"},
      {"released and pressed again between two frames", {false, true}, "DHU"},
      {"released", {false}, "--U"},
      {"a second release changes nothing", {false}, "---"},
  };
  Input in;
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    // All of a row's events arrive before the single BeginFrame. For {true, false} the result is
    // "DHU": the key counts as held for that frame although it is already up. For {false, true} it
    // is "DHU" as well, but the key stays held afterwards.
    for (bool pressed : f.events) in.KeyEvent(Key::Z, pressed);
    in.BeginFrame();
    EXPECT_EQ(KeyState(in, Key::Z), f.state);
    // X gets no events, so a change to it would mean that keys share state.
    EXPECT_EQ(KeyState(in, Key::X), "---");
  }
}

TEST(InputLatch, EventsDuringAFrameWaitForTheNextOne) {
  Input in;
  in.BeginFrame();
  // Sent after BeginFrame, so the current frame must not show it. The events are kept, not
  // dropped, and appear with the next BeginFrame.
  in.KeyEvent(Key::Back, true);
  in.PointerEvent(true, {10, 20});
  EXPECT_EQ(KeyState(in, Key::Back), "---");
  EXPECT_EQ(PointerState(in), "---");
  EXPECT_TRUE(in.TouchesBegan().empty());
  in.BeginFrame();
  EXPECT_EQ(KeyState(in, Key::Back), "DH-");
  EXPECT_EQ(PointerState(in), "DH-");
}

TEST(InputLatch, KeysAreIndependent) {
  Input in;
  const Key keys[] = {Key::Back, Key::Right, Key::Left, Key::Up, Key::Down, Key::Z, Key::X};
  for (Key k : keys) {
    // One key at a time is pressed and released, with a frame for each edge. The release also
    // leaves the key up, so the next pass starts with nothing held.
    in.KeyEvent(k, true);
    in.BeginFrame();
    for (Key other : keys) EXPECT_EQ(in.GetKeyDown(other), other == k);
    in.KeyEvent(k, false);
    in.BeginFrame();
    for (Key other : keys) EXPECT_EQ(in.GetKeyUp(other), other == k);
  }
}

TEST(InputLatch, PointerEdgesAndPosition) {
  Input in;
  in.PointerMove({5, 6});
  in.BeginFrame();
  EXPECT_EQ(PointerState(in), "---");
  // A move without a press updates the position and sets no flags.
  EXPECT_FLOAT_EQ(in.PointerPosition().x, 5);

  in.PointerEvent(true, {100, 200});
  in.BeginFrame();
  EXPECT_EQ(PointerState(in), "DH-");
  EXPECT_FLOAT_EQ(in.PointerPosition().x, 100);
  EXPECT_FLOAT_EQ(in.PointerPosition().y, 200);

  in.PointerMove({110, 180});
  in.PointerMove({120, 160});  // only where it is when the frame begins counts
  in.BeginFrame();
  EXPECT_EQ(PointerState(in), "-H-");
  EXPECT_FLOAT_EQ(in.PointerPosition().x, 120);
  EXPECT_FLOAT_EQ(in.PointerPosition().y, 160);

  // A repeated press while the pointer is down is ignored, as with a key, and does not report a
  // new touch either.
  in.PointerEvent(true, {121, 161});  // still down: no second press
  in.BeginFrame();
  EXPECT_EQ(PointerState(in), "-H-");
  EXPECT_TRUE(in.TouchesBegan().empty());

  // A release carries its own position, so the frame that shows "U" already has the pointer at 130
  // and not at the last move.
  in.PointerEvent(false, {130, 150});
  in.BeginFrame();
  EXPECT_EQ(PointerState(in), "--U");
  EXPECT_FLOAT_EQ(in.PointerPosition().x, 130);
  in.BeginFrame();
  EXPECT_EQ(PointerState(in), "---");

  // A tap between two frames: pressed, held and released in the same frame.
  in.PointerEvent(true, {1, 2});
  in.PointerEvent(false, {1, 2});
  in.BeginFrame();
  EXPECT_EQ(PointerState(in), "DHU");
  in.BeginFrame();
  EXPECT_EQ(PointerState(in), "---");
}

TEST(InputLatch, TouchesBeganLastOneFrame) {
  Input in;
  in.PointerEvent(true, {10, 20});
  // The primary pointer reports its touch with id 0, and an extra touch keeps the id it was given.
  // They are listed in the order they arrived.
  in.ExtraTouchBegan(3, {300, 400});
  in.BeginFrame();
  ASSERT_EQ(in.TouchesBegan().size(), 2u);
  EXPECT_EQ(in.TouchesBegan()[0].id, 0);
  EXPECT_FLOAT_EQ(in.TouchesBegan()[0].position.y, 20);
  EXPECT_EQ(in.TouchesBegan()[1].id, 3);
  EXPECT_FLOAT_EQ(in.TouchesBegan()[1].position.x, 300);
  in.BeginFrame();
  EXPECT_TRUE(in.TouchesBegan().empty());
  // Two taps of the primary pointer between frames are two touches.
  in.PointerEvent(false, {10, 20});
  // The first release ends the press left from the earlier frame. Two presses follow, each with a
  // release before it, so both count as new touches even though the pointer flags can show just
  // one press per frame.
  in.PointerEvent(true, {11, 21});
  in.PointerEvent(false, {11, 21});
  in.PointerEvent(true, {12, 22});
  in.BeginFrame();
  EXPECT_EQ(in.TouchesBegan().size(), 2u);
}

TEST(InputLatch, ReleaseAllReleasesWhatWasHeld) {
  Input in;
  in.KeyEvent(Key::Left, true);
  in.PointerEvent(true, {1, 1});
  in.BeginFrame();
  // The releases behave like events: they show up at the next BeginFrame. Left and the pointer get
  // an "U" for one frame, while Right, which was not held, gets none.
  in.ReleaseAll();
  in.BeginFrame();
  EXPECT_EQ(KeyState(in, Key::Left), "--U");
  EXPECT_EQ(KeyState(in, Key::Right), "---");
  EXPECT_EQ(PointerState(in), "--U");
  in.BeginFrame();
  EXPECT_EQ(KeyState(in, Key::Left), "---");
  EXPECT_EQ(PointerState(in), "---");
}

using InputFrames = EngineTest;

// First updates before Second, as it was created first, and sends a key event in the middle of the
// frame. Second must still see what First saw.
TEST_F(InputFrames, EveryUpdateOfAFrameSeesTheSameInput) {
  Probe& first = Probed("First");
  Probe& second = Probed("Second");
  Trace seen;
  first.onUpdate = [&](Probe& self) {
    seen.push_back("first " + KeyState(self.engine().input(), Key::Up));
    // Sent in each of the three frames. The one from frame 1 gives "--U" in frame 2; by then the
    // key is up, so the one from frame 2 changes nothing and frame 3 shows "---".
    self.engine().input().KeyEvent(Key::Up, false);  // arrives mid-frame
  };
  second.onUpdate = [&](Probe& self) {
    seen.push_back("second " + KeyState(self.engine().input(), Key::Up));
  };
  engine_.input().KeyEvent(Key::Up, true);
  Frames(3);
  EXPECT_EQ(seen, (Trace{"first DH-", "second DH-", "first --U", "second --U", "first ---",
                         "second ---"}));
}

}  // namespace
}  // namespace engine::testing
