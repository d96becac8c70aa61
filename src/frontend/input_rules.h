#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/input.h"
#include "frontend/letterbox.h"

// The rules every front end applies to its input before the engine sees it;
// a front end only translates its own events into these calls.
// - The mouse is the primary pointer. A press on a letterbox bar is ignored;
//   moves and releases are clamped onto the screen (LogicalPoint).
// - Real touches: the first finger down while the pointer is up drives the
//   primary pointer; other fingers are extra touches with ids from 1 (from 1
//   again once every finger is up).
// - A key held through several sources (Escape and a gamepad's B) is released
//   when the last of them is.

namespace frontend {

// The keyboard as a source of keys; gamepads are sources by their own ids.
inline constexpr int64_t kKeyboard = -1;

class InputRules {
 public:
  // `key` pressed or released by `code` (a scancode, a button) of `device`.
  void Key(engine::Input& input, engine::Key key, int64_t device, int code, bool pressed);
  // A device went away: every key only it held is released.
  void ReleaseDevice(engine::Input& input, int64_t device);
  // The mouse's primary button.
  void MouseButton(engine::Input& input, bool down, const LogicalPoint& p);
  void MouseMove(engine::Input& input, const LogicalPoint& p);
  void FingerDown(engine::Input& input, int64_t finger, const LogicalPoint& p);
  void FingerMove(engine::Input& input, int64_t finger, const LogicalPoint& p);
  void FingerUp(engine::Input& input, int64_t finger, const LogicalPoint& p);
  // Forgets everything held (focus lost) and tells the engine.
  void ReleaseAll(engine::Input& input);

 private:
  // Who holds a key: a device and its code.
  using Source = std::pair<int64_t, int>;

  std::map<engine::Key, std::set<Source>> held_;
  bool mouseDown_ = false;
  std::optional<int64_t> primaryFinger_;
  std::map<int64_t, int> extraFingers_;
  int nextExtraId_ = 1;
};

// Whether the application is paused: it lost focus, was minimised, or went
// to the background. Starts not paused. Each call returns the new paused
// state when it changes.
class PauseRules {
 public:
  std::optional<bool> Focused(bool focused);
  std::optional<bool> Minimized(bool minimized);
  std::optional<bool> Background(bool background);
  bool paused() const { return paused_; }

 private:
  std::optional<bool> Update();

  bool focused_ = true;
  bool minimized_ = false;
  bool background_ = false;
  bool paused_ = false;
};

}  // namespace frontend
