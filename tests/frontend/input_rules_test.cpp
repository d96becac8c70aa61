// The input rules every front end shares, without any event system: the
// primary pointer, fingers, keys held through several sources, pausing.
#include "frontend/input_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace frontend {
namespace {

using engine::Key;

const LogicalPoint kIn{{100, 200}, true};
const LogicalPoint kOther{{300, 400}, true};
const LogicalPoint kOnABar{{0, 200}, false};

class InputRulesTest : public ::testing::Test {
 protected:
  // The events so far become a frame's state.
  void Latch() { input.BeginFrame(); }
  // The ids of the touches that began in the frame (the pointer's is 0).
  std::vector<int> Began() const {
    std::vector<int> ids;
    for (const engine::Touch& t : input.TouchesBegan()) ids.push_back(t.id);
    return ids;
  }

  engine::Input input;
  InputRules rules;
};

TEST_F(InputRulesTest, AKeyHeldThroughSeveralSourcesIsReleasedWithTheLast) {
  rules.Key(input, Key::Back, kKeyboard, 41, true);
  rules.Key(input, Key::Back, 7, 1, true);  // a gamepad's B
  Latch();
  EXPECT_TRUE(input.GetKeyDown(Key::Back));
  rules.Key(input, Key::Back, kKeyboard, 41, false);
  Latch();
  EXPECT_TRUE(input.GetKey(Key::Back)) << "the gamepad still holds it";
  EXPECT_FALSE(input.GetKeyUp(Key::Back));
  rules.ReleaseDevice(input, 7);  // the gamepad is unplugged
  Latch();
  EXPECT_TRUE(input.GetKeyUp(Key::Back));
  EXPECT_FALSE(input.GetKey(Key::Back));
}

TEST_F(InputRulesTest, TheMouseOrTheFirstFingerIsThePointerAndOtherFingersExtraTouches) {
  rules.MouseButton(input, true, kOnABar);
  Latch();
  EXPECT_FALSE(input.GetPointer()) << "a press on a bar is ignored";

  rules.FingerDown(input, 11, kIn);
  rules.MouseButton(input, true, kOther);  // ignored while a finger is the pointer
  rules.MouseMove(input, kOther);
  rules.FingerDown(input, 12, kOther);
  Latch();
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_EQ(input.PointerPosition().x, kIn.position.x);
  EXPECT_EQ(Began(), (std::vector<int>{0, 1}));

  rules.FingerMove(input, 12, kIn);  // not the pointer: no move
  rules.FingerMove(input, 11, kOther);
  Latch();
  EXPECT_EQ(input.PointerPosition().x, kOther.position.x);
  rules.FingerUp(input, 11, kOther);
  rules.FingerUp(input, 12, kOther);
  Latch();
  EXPECT_TRUE(input.GetPointerUp());
  // Every finger up: the extra ids start again from 1.
  rules.MouseButton(input, true, kIn);
  rules.FingerDown(input, 13, kIn);
  Latch();
  EXPECT_EQ(Began(), (std::vector<int>{0, 1})) << "the mouse is the pointer, the finger an extra";

  rules.ReleaseAll(input);
  Latch();
  EXPECT_FALSE(input.GetPointer());
  rules.MouseButton(input, false, kIn);
  Latch();
  EXPECT_FALSE(input.GetPointerUp()) << "nothing was held any more";
}

TEST(PauseRulesTest, PausedWhileAnyOfFocusMinimisingOrBackgroundSaysSo) {
  PauseRules rules;
  EXPECT_FALSE(rules.paused());
  EXPECT_EQ(rules.Focused(true), std::nullopt) << "no change";
  EXPECT_EQ(rules.Focused(false), true);
  EXPECT_EQ(rules.Minimized(true), std::nullopt) << "already paused";
  EXPECT_EQ(rules.Focused(true), std::nullopt) << "still minimised";
  EXPECT_EQ(rules.Minimized(false), false);
  EXPECT_EQ(rules.Background(true), true);
  EXPECT_EQ(rules.Background(false), false);
  EXPECT_FALSE(rules.paused());
}

}  // namespace
}  // namespace frontend
