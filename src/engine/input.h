#pragma once

#include <array>
#include <vector>

#include "engine/math.h"

// Per-frame input state. The platform (or the script runner) reports raw
// events between frames; BeginFrame latches them, so during a frame every
// query answers the same. Positions are screen pixels with y upwards.

namespace engine {

// Enter is the confirm key of menus (Enter, Space, a gamepad's A).
enum class Key { Back, Right, Left, Up, Down, Z, X, Enter };
constexpr int kKeyCount = 8;

struct Touch {
  int id = 0;
  Vec2 position;
};

class Input {
 public:
  // Game side: state of the current frame.
  bool GetKey(Key key) const { return keys_[Index(key)].held; }
  bool GetKeyDown(Key key) const { return keys_[Index(key)].down; }
  bool GetKeyUp(Key key) const { return keys_[Index(key)].up; }
  bool GetPointerDown() const { return pointer_.down; }
  bool GetPointer() const { return pointer_.held; }
  bool GetPointerUp() const { return pointer_.up; }
  Vec2 PointerPosition() const { return pointerPosition_; }
  // Touches that began this frame (the primary pointer counts as touch 0).
  const std::vector<Touch>& TouchesBegan() const { return touchesBegan_; }

  // Platform side: events since the last frame.
  void KeyEvent(Key key, bool pressed);
  void PointerEvent(bool pressed, Vec2 position);
  void PointerMove(Vec2 position);
  // A touch other than the one driving the primary pointer.
  void ExtraTouchBegan(int id, Vec2 position);
  // Forgets every held key and the pointer (focus lost).
  void ReleaseAll();

  // Driver side: latches the events into the state of the new frame.
  void BeginFrame();
  // Nothing held, pressed, released, touched or moved, in this frame or since:
  // latching now would change nothing.
  bool Quiet() const;

 private:
  struct Button {
    bool held = false;  // state of the current frame
    bool down = false;  // pressed since the previous frame
    bool up = false;    // released since the previous frame
    bool raw = false;   // physical state now
    bool pendingDown = false;
    bool pendingUp = false;
  };
  static int Index(Key key) { return static_cast<int>(key); }
  static void Latch(Button& b);

  std::array<Button, kKeyCount> keys_{};
  Button pointer_{};
  Vec2 pointerPosition_{};
  Vec2 rawPointerPosition_{};
  std::vector<Touch> touchesBegan_;
  std::vector<Touch> pendingTouches_;
};

}  // namespace engine
