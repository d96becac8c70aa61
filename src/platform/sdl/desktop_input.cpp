/*
 * Translates SDL events into calls on two rule objects: DesktopInput feeds keys, pointer and
 * fingers to its InputRules, PauseTracker feeds window and application events to its PauseRules.
 * What is held or paused is kept in those objects; the code here only filters and maps. Positions
 * are converted with the window geometry passed in with each event, so the caller has to hand over
 * the current one after a resize.
 */
#include "platform/sdl/desktop_input.h"

namespace sdl {

std::optional<engine::Key> DesktopInput::KeyFor(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return engine::Key::Back;
    // W, A, S and D are the arrows of a desktop player's left hand; by
    // scancode, so they sit under the same fingers on any keyboard layout.
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      return engine::Key::Right;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      return engine::Key::Left;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      return engine::Key::Up;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      return engine::Key::Down;
    case SDL_SCANCODE_Z:
      return engine::Key::Z;
    case SDL_SCANCODE_X:
      return engine::Key::X;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE:
      return engine::Key::Enter;
    default:
      return std::nullopt;
  }
}

std::optional<engine::Key> DesktopInput::KeyForButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return engine::Key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return engine::Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return engine::Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return engine::Key::Down;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
      return engine::Key::Back;
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_START:
      return engine::Key::Enter;
    default:
      return std::nullopt;
  }
}

void DesktopInput::ReleaseAll(engine::Input& input) {
  rules_.ReleaseAll(input);
}

void DesktopInput::Handle(const SDL_Event& e, engine::Input& input,
                          const frontend::WindowGeometry& g) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL repeats the key-down event while a key is held, so only the first press and the
      // release get through.
      if (e.key.repeat) return;
      if (auto key = KeyFor(e.key.keysym.scancode)) {
        // The scancode goes along as the source, which tells Right and D apart although both give
        // Key::Right.
        rules_.Key(input, *key, frontend::kKeyboard, e.key.keysym.scancode, e.type == SDL_KEYDOWN);
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      const frontend::LogicalPoint p = frontend::WindowToLogical(static_cast<float>(e.button.x),
                                                                 static_cast<float>(e.button.y), g);
      rules_.MouseButton(input, e.type == SDL_MOUSEBUTTONDOWN, p);
      return;
    }
    case SDL_MOUSEMOTION:
      // No button state is checked: motion is passed on while the left button is up as well.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      rules_.MouseMove(input, frontend::WindowToLogical(static_cast<float>(e.motion.x),
                                                        static_cast<float>(e.motion.y), g));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window but mouse positions in window units.
      // Scaling first puts both in the same space: 0.5 in a window 540 wide becomes 270.
      const frontend::LogicalPoint p =
          frontend::WindowToLogical(e.tfinger.x * g.windowW, e.tfinger.y * g.windowH, g);
      if (e.type == SDL_FINGERDOWN) rules_.FingerDown(input, e.tfinger.fingerId, p);
      if (e.type == SDL_FINGERMOTION) rules_.FingerMove(input, e.tfinger.fingerId, p);
      if (e.type == SDL_FINGERUP) rules_.FingerUp(input, e.tfinger.fingerId, p);
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto key = KeyForButton(e.cbutton.button)) {
        rules_.Key(input, *key, e.cbutton.which, e.cbutton.button,
                   e.type == SDL_CONTROLLERBUTTONDOWN);
      }
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      // For a removal, which is the pad's instance id, the same number its button events carry, so
      // the release matches the keys that pad pressed.
      rules_.ReleaseDevice(input, e.cdevice.which);
      return;
    default:
      return;
  }
}

std::optional<bool> PauseTracker::Handle(const SDL_Event& e) {
  if (e.type == SDL_WINDOWEVENT) {
    switch (e.window.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        return rules_.Focused(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return rules_.Focused(true);
      case SDL_WINDOWEVENT_MINIMIZED:
        return rules_.Minimized(true);
      // A minimised window may come back straight to maximised, so either event ends the minimised
      // state.
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        return rules_.Minimized(false);
      default:
        return std::nullopt;
    }
  }
  // Both events of the pair set the same flag, so the second only repeats what the first said.
  if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND) {
    return rules_.Background(true);
  }
  if (e.type == SDL_APP_WILLENTERFOREGROUND || e.type == SDL_APP_DIDENTERFOREGROUND) {
    return rules_.Background(false);
  }
  return std::nullopt;
}

}  // namespace sdl
