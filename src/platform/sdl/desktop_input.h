#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "engine/input.h"
#include "frontend/input_rules.h"
#include "frontend/letterbox.h"

// Turns SDL's input events into the engine's raw input events, by the rules
// of frontend/input_rules.h (the primary pointer, fingers, keys held through
// several sources).
// - The mouse's left button is the primary pointer. Mouse events that SDL
//   makes up from touches are ignored, so a touch never counts twice.
// - Keys: Escape and the phone's back key (AC Back) are Back; the arrow keys;
//   Z and X by their position on the keyboard; Enter, keypad Enter and Space
//   are Enter. Key repeats are ignored.
// - Gamepads: the d-pad is the arrows, B and Back are Back, A and Start are Enter.

namespace sdl {

class DesktopInput {
 public:
  // Applies one event; events that are not input are ignored.
  void Handle(const SDL_Event& event, engine::Input& input,
              const frontend::WindowGeometry& geometry);
  // Forgets everything held (focus lost) and tells the engine.
  void ReleaseAll(engine::Input& input);

  // The engine key for a keyboard scancode or a gamepad button.
  static std::optional<engine::Key> KeyFor(SDL_Scancode scancode);
  static std::optional<engine::Key> KeyForButton(int gameControllerButton);

 private:
  frontend::InputRules rules_;
};

// Whether the application is paused: the window lost focus, was minimised, or
// a phone sent the app to the background. Starts not paused. Hiding and
// showing do not count: SDL hides and shows a window when it makes its
// renderer, which must not pause a game that has not begun.
class PauseTracker {
 public:
  // The new paused state when `event` changes it.
  std::optional<bool> Handle(const SDL_Event& event);
  bool paused() const { return rules_.paused(); }

 private:
  frontend::PauseRules rules_;
};

}  // namespace sdl
