/*
 * Turns key, mouse and finger events into the engine's key and pointer events, and folds several
 * reasons for pausing into one state. The mouse and the first finger share one pointer: whichever
 * presses first owns it until its release or ReleaseAll, so mouseDown_ and primaryFinger_ are not
 * set together.
 */
#include "frontend/input_rules.h"

namespace frontend {

void InputRules::Key(engine::Input& input, engine::Key key, int64_t device, int code,
                     bool pressed) {
  std::set<Source>& sources = held_[key];
  const bool wasHeld = !sources.empty();
  if (pressed) {
    sources.insert({device, code});
  } else {
    sources.erase({device, code});
  }
  // Only the change between no source and some source reaches the engine, so a repeated press, or
  // the release of one of two holders, sends nothing.
  const bool isHeld = !sources.empty();
  if (isHeld != wasHeld) input.KeyEvent(key, isHeld);
}

void InputRules::ReleaseDevice(engine::Input& input, int64_t device) {
  for (auto& [key, sources] : held_) {
    const bool wasHeld = !sources.empty();
    std::erase_if(sources, [device](const Source& s) { return s.first == device; });
    if (wasHeld && sources.empty()) input.KeyEvent(key, false);
  }
}

void InputRules::MouseButton(engine::Input& input, bool down, const LogicalPoint& p) {
  if (down) {
    // A press refused for a finger or a bar leaves mouseDown_ false, so its release sends nothing
    // either.
    if (mouseDown_ || primaryFinger_ || !p.inside) return;
    mouseDown_ = true;
    input.PointerEvent(true, p.position);
  } else if (mouseDown_) {
    mouseDown_ = false;
    input.PointerEvent(false, p.position);
  }
}

void InputRules::MouseMove(engine::Input& input, const LogicalPoint& p) {
  if (primaryFinger_) return;
  input.PointerMove(p.position);
}

void InputRules::FingerDown(engine::Input& input, int64_t finger, const LogicalPoint& p) {
  if (!p.inside) return;
  const bool primary = primaryFinger_ && *primaryFinger_ == finger;
  if (!primaryFinger_ && !mouseDown_) {
    primaryFinger_ = finger;
    input.PointerEvent(true, p.position);
  } else if (!primary && !extraFingers_.count(finger)) {
    const int id = nextExtraId_++;
    extraFingers_[finger] = id;
    input.ExtraTouchBegan(id, p.position);
  }
}

void InputRules::FingerMove(engine::Input& input, int64_t finger, const LogicalPoint& p) {
  if (primaryFinger_ && *primaryFinger_ == finger) input.PointerMove(p.position);
}

void InputRules::FingerUp(engine::Input& input, int64_t finger, const LogicalPoint& p) {
  if (primaryFinger_ && *primaryFinger_ == finger) {
    input.PointerEvent(false, p.position);
    primaryFinger_.reset();
  }
  extraFingers_.erase(finger);
  // Ids are not reused while a finger is down: with 1 and 2 given out and 1 lifted, the next extra
  // finger gets 3.
  if (!primaryFinger_ && extraFingers_.empty()) nextExtraId_ = 1;
}

void InputRules::ReleaseAll(engine::Input& input) {
  // With the sources gone, a key release that arrives later finds nothing held and sends no second
  // event.
  held_.clear();
  mouseDown_ = false;
  primaryFinger_.reset();
  extraFingers_.clear();
  input.ReleaseAll();
}

std::optional<bool> PauseRules::Focused(bool focused) {
  focused_ = focused;
  return Update();
}

std::optional<bool> PauseRules::Minimized(bool minimized) {
  minimized_ = minimized;
  return Update();
}

std::optional<bool> PauseRules::Background(bool background) {
  background_ = background;
  return Update();
}

std::optional<bool> PauseRules::Update() {
  // Losing focus and then being minimised reports true once; false comes only when all three
  // reasons are gone.
  const bool paused = !focused_ || minimized_ || background_;
  if (paused == paused_) return std::nullopt;
  paused_ = paused;
  return paused;
}

}  // namespace frontend
