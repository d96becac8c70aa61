/*
 * Gathers raw key, pointer and touch events as they arrive and turns them into state that stays
 * fixed for a whole frame. The event methods touch only raw and pending fields; BeginFrame moves
 * these into the fields that the queries read, so an event shows from the next BeginFrame on.
 */
#include "engine/input.h"

namespace engine {

void Input::KeyEvent(Key key, bool pressed) {
  Button& b = keys_[Index(key)];
  // Only a change of the raw state counts, so a repeated press without a release between sets no
  // second down edge.
  if (pressed && !b.raw) b.pendingDown = true;
  if (!pressed && b.raw) b.pendingUp = true;
  b.raw = pressed;
}

void Input::PointerEvent(bool pressed, Vec2 position) {
  rawPointerPosition_ = position;
  if (pressed && !pointer_.raw) {
    pointer_.pendingDown = true;
    pendingTouches_.push_back({0, position});
  }
  if (!pressed && pointer_.raw) pointer_.pendingUp = true;
  pointer_.raw = pressed;
}

void Input::PointerMove(Vec2 position) {
  rawPointerPosition_ = position;
}

void Input::ExtraTouchBegan(int id, Vec2 position) {
  pendingTouches_.push_back({id, position});
}

void Input::ReleaseAll() {
  for (auto& k : keys_) {
    if (k.raw) k.pendingUp = true;
    k.raw = false;
  }
  if (pointer_.raw) pointer_.pendingUp = true;
  pointer_.raw = false;
}

void Input::Latch(Button& b) {
  b.down = b.pendingDown;
  // After a press and release between two frames, down, up and held are all true for one frame;
  // the next latch clears them.
  b.up = b.pendingUp;
  // A press and release between two frames still shows as held for this one.
  b.held = b.raw || b.pendingDown;
  b.pendingDown = false;
  b.pendingUp = false;
}

void Input::BeginFrame() {
  for (auto& k : keys_) Latch(k);
  Latch(pointer_);
  pointerPosition_ = rawPointerPosition_;
  // The swap hands over the new touches and the clear drops last frame's, so both vectors keep
  // their storage.
  touchesBegan_.swap(pendingTouches_);
  pendingTouches_.clear();
}

bool Input::Quiet() const {
  auto still = [](const Button& b) {
    // The latched edges count too: after a release, one more latch is needed to clear up.
    return !b.held && !b.down && !b.up && !b.raw && !b.pendingDown && !b.pendingUp;
  };
  for (const Button& k : keys_) {
    if (!still(k)) return false;
  }
  return still(pointer_) && touchesBegan_.empty() && pendingTouches_.empty() &&
         pointerPosition_.x == rawPointerPosition_.x && pointerPosition_.y == rawPointerPosition_.y;
}

}  // namespace engine
