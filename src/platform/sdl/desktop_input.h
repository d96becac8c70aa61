#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/input.h"
#include "frontend/letterbox.h"

// Turns SDL's input events into the engine's raw input events.
// - The mouse's left button is the primary pointer. A press on a letterbox
//   bar is ignored; moves and releases are clamped onto the screen.
// - Real touches (SDL_FINGER*): the first finger down while the pointer is up
//   drives the primary pointer; other fingers are extra touches with ids
//   from 1. Mouse events that SDL makes up from touches are ignored, so a
//   touch never counts twice.
// - Keys: Escape and the phone's back key (AC Back) are Back; the arrow keys;
//   Z and X by their position on the keyboard; Enter, keypad Enter and Space
//   are Enter. Key repeats are ignored.
// - Gamepads: the d-pad is the arrows, B and Back are Back, A and Start are Enter.
// A key held through several sources (Escape and a gamepad's B) is released
// when the last of them is.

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
  // Who holds a key: a keyboard scancode, or a gamepad and its button.
  using Source = std::pair<int64_t, int>;
  void Press(engine::Input& input, engine::Key key, Source source, bool pressed);
  void ReleaseGamepad(engine::Input& input, int64_t pad);
  void Finger(const SDL_TouchFingerEvent& f, Uint32 type, engine::Input& input,
              const frontend::WindowGeometry& g);

  std::map<engine::Key, std::set<Source>> held_;
  bool mouseDown_ = false;
  std::optional<SDL_FingerID> primaryFinger_;
  std::map<SDL_FingerID, int> extraFingers_;
  int nextExtraId_ = 1;
};

// Whether the application is paused: the window lost focus, was minimised, or
// a phone sent the app to the background. Starts not paused. Hiding and
// showing do not count: SDL hides and shows a window when it makes its
// renderer, which must not pause a game that has not begun.
class PauseTracker {
 public:
  // The new paused state when `event` changes it.
  std::optional<bool> Handle(const SDL_Event& event);
  bool paused() const { return paused_; }

 private:
  bool focused_ = true;
  bool minimized_ = false;
  bool background_ = false;
  bool paused_ = false;
};

}  // namespace sdl
