/*
 * Feeds hand-built SDL events to DesktopInput and PauseTracker and checks what comes out, with no
 * window opened. In the fixture an event passes through DesktopInput::Handle into engine::Input,
 * along with a fixed window geometry that turns window points into screen positions. Presses and
 * releases are read after Frame, so the order in a test is send, begin a frame, check.
 * PauseTracker has no such step: its Handle returns the change at once.
 */
#include "platform/sdl/desktop_input.h"

#include <gtest/gtest.h>

namespace sdl {
namespace {

using engine::Key;

// A window twice as wide as the screen needs: bars of 230 points left and
// right of a 540 x 960 screen.
const frontend::WindowGeometry kWide{1000, 960, 1000, 960, 540, 960};

// The event is zeroed first, so fields a test does not set hold 0 and not stale bytes.
SDL_Event KeyEv(SDL_Scancode code, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

// `which` tells the real mouse, 0 here, from SDL_TOUCH_MOUSEID, the id SDL puts on mouse events it
// makes from touches.
SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Finger positions are fractions of the window from 0 to 1, with y down, not points as for the
// mouse.
SDL_Event FingerEv(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

class DesktopInputTest : public ::testing::Test {
 protected:
  void Send(const SDL_Event& e) { desktop.Handle(e, input, kWide); }
  // Events sent since the last call show as presses and releases after this one; the next call
  // ends those edges.
  void Frame() { input.BeginFrame(); }

  engine::Input input;
  DesktopInput desktop;
};

TEST_F(DesktopInputTest, KeysMapToTheEngineKeys) {
  struct Case {
    SDL_Scancode code;
    Key key;
  };
  const Case cases[] = {
      {SDL_SCANCODE_ESCAPE, Key::Back},  {SDL_SCANCODE_AC_BACK, Key::Back},
      {SDL_SCANCODE_RIGHT, Key::Right},  {SDL_SCANCODE_LEFT, Key::Left},
      {SDL_SCANCODE_UP, Key::Up},        {SDL_SCANCODE_DOWN, Key::Down},
      {SDL_SCANCODE_Z, Key::Z},          {SDL_SCANCODE_X, Key::X},
      {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
      {SDL_SCANCODE_SPACE, Key::Enter},  {SDL_SCANCODE_W, Key::Up},
      {SDL_SCANCODE_A, Key::Left},       {SDL_SCANCODE_S, Key::Down},
      {SDL_SCANCODE_D, Key::Right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.code));
    Send(KeyEv(c.code, true));
    Frame();
    EXPECT_TRUE(input.GetKeyDown(c.key));
    // Several codes share one key, such as UP and W, so each is let go before the next case has to
    // show a fresh press.
    Send(KeyEv(c.code, false));
    Frame();
    EXPECT_TRUE(input.GetKeyUp(c.key));
  }
  // Keys without a mapping give an empty result, not some default key.
  EXPECT_FALSE(DesktopInput::KeyFor(SDL_SCANCODE_Q));
  EXPECT_FALSE(DesktopInput::KeyFor(SDL_SCANCODE_F11));
}

TEST_F(DesktopInputTest, KeyRepeatsDoNotPressAgain) {
  Send(KeyEv(SDL_SCANCODE_UP, true));
  Frame();
  // The first Frame has used up the real press, so a repeat taken for a press would make
  // GetKeyDown true again.
  Send(KeyEv(SDL_SCANCODE_UP, true, true));
  Frame();
  EXPECT_FALSE(input.GetKeyDown(Key::Up));
  EXPECT_TRUE(input.GetKey(Key::Up));
}

TEST_F(DesktopInputTest, GamepadDpadIsArrowsBOrBackIsBackAndAOrStartIsEnter) {
  struct Case {
    SDL_GameControllerButton button;
    Key key;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
      {SDL_CONTROLLER_BUTTON_B, Key::Back},         {SDL_CONTROLLER_BUTTON_BACK, Key::Back},
      {SDL_CONTROLLER_BUTTON_A, Key::Enter},        {SDL_CONTROLLER_BUTTON_START, Key::Enter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    // The pad id is arbitrary: a button counts without a device-added event before it.
    Send(PadButton(7, c.button, true));
    Frame();
    EXPECT_TRUE(input.GetKeyDown(c.key));
    Send(PadButton(7, c.button, false));
    Frame();
    EXPECT_TRUE(input.GetKeyUp(c.key));
  }
  EXPECT_FALSE(DesktopInput::KeyForButton(SDL_CONTROLLER_BUTTON_X));
}

TEST_F(DesktopInputTest, AKeyHeldThroughTwoSourcesIsReleasedWithTheLast) {
  Send(KeyEv(SDL_SCANCODE_ESCAPE, true));
  Send(PadButton(3, SDL_CONTROLLER_BUTTON_B, true));
  Frame();
  // Escape and pad button B both hold Back, so letting go of one must give no release while the
  // other is down.
  Send(KeyEv(SDL_SCANCODE_ESCAPE, false));
  Frame();
  EXPECT_TRUE(input.GetKey(Key::Back));
  EXPECT_FALSE(input.GetKeyUp(Key::Back));
  // Unplugging the pad releases what it held.
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  // The same id as in the button press, which ties the removal to the held B.
  removed.cdevice.which = 3;
  Send(removed);
  Frame();
  EXPECT_TRUE(input.GetKeyUp(Key::Back));
  EXPECT_FALSE(input.GetKey(Key::Back));
}

TEST_F(DesktopInputTest, MouseIsThePrimaryPointerInLogicalPixelsWithYUp) {
  Send(MouseButton(true, 500, 160));  // screen x 270, y down 160
  Frame();
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_FLOAT_EQ(input.PointerPosition().x, 270);
  // 960 - 160 = 800, as the engine's y runs up from the bottom edge.
  EXPECT_FLOAT_EQ(input.PointerPosition().y, 800);
  ASSERT_EQ(input.TouchesBegan().size(), 1u);
  EXPECT_EQ(input.TouchesBegan()[0].id, 0);
  // 990 - 230 = 760 is past the screen's width of 540, so x stops there. A drag that began on the
  // screen goes on over a bar, and so does its release.
  Send(MouseMotion(990, 960));  // onto the right bar: clamped
  Frame();
  EXPECT_FLOAT_EQ(input.PointerPosition().x, 540);
  EXPECT_FLOAT_EQ(input.PointerPosition().y, 0);
  Send(MouseButton(false, 990, 960));
  Frame();
  EXPECT_TRUE(input.GetPointerUp());
}

TEST_F(DesktopInputTest, APressOnALetterboxBarIsIgnored) {
  Send(MouseButton(true, 100, 400));
  Frame();
  EXPECT_FALSE(input.GetPointerDown());
  // Since the press did not count, its release must not show up either.
  Send(MouseButton(false, 100, 400));
  Frame();
  EXPECT_FALSE(input.GetPointerUp());
}

TEST_F(DesktopInputTest, TouchesDriveThePointerAndMouseEventsMadeFromThemAreIgnored) {
  // First finger at the middle of the window: the primary pointer.
  Send(FingerEv(SDL_FINGERDOWN, 11, 0.5f, 0.5f));
  Send(MouseButton(true, 500, 480, SDL_TOUCH_MOUSEID));  // SDL's copy of the touch
  Frame();
  EXPECT_TRUE(input.GetPointerDown());
  // Two entries here would mean the copy was counted as a touch of its own.
  ASSERT_EQ(input.TouchesBegan().size(), 1u);
  EXPECT_FLOAT_EQ(input.PointerPosition().x, 270);
  EXPECT_FLOAT_EQ(input.PointerPosition().y, 480);
  // A second finger is an extra touch; the real mouse waits its turn.
  Send(FingerEv(SDL_FINGERDOWN, 12, 0.25f, 0.75f));
  // At 300 - 230 = 70 this is on the screen, so it is dropped because a finger holds the pointer,
  // not because of a bar.
  Send(MouseButton(true, 300, 300));
  Frame();
  ASSERT_EQ(input.TouchesBegan().size(), 1u);
  EXPECT_EQ(input.TouchesBegan()[0].id, 1);
  // 0.25 * 1000 - 230 = 20 across, and 960 - 0.75 * 960 = 240 up.
  EXPECT_FLOAT_EQ(input.TouchesBegan()[0].position.x, 20);
  EXPECT_FLOAT_EQ(input.TouchesBegan()[0].position.y, 240);
  // Moves of the second finger and of SDL's touch mouse do not move the pointer.
  Send(FingerEv(SDL_FINGERMOTION, 12, 0.3f, 0.3f));
  Send(MouseMotion(900, 900, SDL_TOUCH_MOUSEID));
  Send(FingerEv(SDL_FINGERMOTION, 11, 0.5f, 0.25f));
  Frame();
  // Finger 11 gives 960 - 0.25 * 960 = 720. Finger 12 would have given 672 and the touch mouse 60.
  EXPECT_FLOAT_EQ(input.PointerPosition().y, 720);
  Send(FingerEv(SDL_FINGERUP, 12, 0.3f, 0.3f));
  Frame();
  EXPECT_FALSE(input.GetPointerUp());
  Send(FingerEv(SDL_FINGERUP, 11, 0.5f, 0.25f));
  Send(MouseButton(false, 500, 240, SDL_TOUCH_MOUSEID));
  Frame();
  EXPECT_TRUE(input.GetPointerUp());
  EXPECT_FALSE(input.GetPointer());
}

TEST_F(DesktopInputTest, ReleaseAllLetsGoOfKeysAndPointer) {
  Send(KeyEv(SDL_SCANCODE_LEFT, true));
  Send(MouseButton(true, 500, 480));
  Frame();
  // No SDL release event is involved; the edges still show only after the next Frame.
  desktop.ReleaseAll(input);
  Frame();
  EXPECT_TRUE(input.GetKeyUp(Key::Left));
  EXPECT_TRUE(input.GetPointerUp());
  // The release of the physical key later changes nothing.
  Send(KeyEv(SDL_SCANCODE_LEFT, false));
  Send(MouseButton(false, 500, 480));
  Frame();
  EXPECT_FALSE(input.GetKeyUp(Key::Left));
  EXPECT_FALSE(input.GetPointerUp());
}

SDL_Event WindowEv(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  return e;
}

SDL_Event AppEv(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

TEST(PauseTrackerTest, PausesWhileAnyReasonHoldsAndReportsOnlyChanges) {
  struct Step {
    SDL_Event event;
    // True when the step starts a pause, false when it ends one, empty when the state stays as it
    // was.
    std::optional<bool> change;
  };
  // One tracker runs through all the rows, so their order matters. Lost focus and minimising are
  // separate reasons: with both set, regaining focus clears one and RESTORED the other, which
  // resumes. MAXIMIZED ends a minimise too.
  const Step steps[] = {
      {WindowEv(SDL_WINDOWEVENT_FOCUS_LOST), true},
      {WindowEv(SDL_WINDOWEVENT_MINIMIZED), std::nullopt},     // already paused
      {WindowEv(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt},  // still minimised
      {WindowEv(SDL_WINDOWEVENT_RESTORED), false},
      {WindowEv(SDL_WINDOWEVENT_EXPOSED), std::nullopt},
      {AppEv(SDL_APP_WILLENTERBACKGROUND), true},
      {AppEv(SDL_APP_DIDENTERBACKGROUND), std::nullopt},
      {AppEv(SDL_APP_DIDENTERFOREGROUND), false},
      {WindowEv(SDL_WINDOWEVENT_HIDDEN), std::nullopt},
      {WindowEv(SDL_WINDOWEVENT_SHOWN), std::nullopt},
      {WindowEv(SDL_WINDOWEVENT_MINIMIZED), true},
      {WindowEv(SDL_WINDOWEVENT_MAXIMIZED), false},
      {AppEv(SDL_KEYDOWN), std::nullopt},
  };
  PauseTracker tracker;
  EXPECT_FALSE(tracker.paused());
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    EXPECT_EQ(tracker.Handle(s.event), s.change);
  }
  EXPECT_FALSE(tracker.paused());
}

}  // namespace
}  // namespace sdl
