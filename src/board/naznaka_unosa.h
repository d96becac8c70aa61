#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/render.h"

// Shows what steers the snake the way the player last gave input: after a
// key (keyboard or gamepad) the swipe and tap schemes' touch hints give way to
// the keys panel (arrows steer, Escape pauses); after a touch or a click the
// touch hints come back. Only pictures change: the areas themselves, their
// objects and every touch rule stay as they are, and the buttons of the
// button scheme stay in sight.
class NaznakaUnosa : public engine::Component {
 public:
  // ---- Scene wiring.
  // The touch hint of each scheme that has one (its area's picture).
  std::vector<engine::SpriteRenderer*> naznakeDodira;
  // The keys panel, shown while a scheme with a touch hint is in use.
  engine::GameObject* tasteri = nullptr;

  // Whether the last input came from keys.
  bool saTastera() const { return saTastera_; }

 protected:
  void Update() override;
  // Idle while the pictures already match the last input device and the
  // scheme in use (only input changes either).
  bool IdleWithoutInput() const override;

 private:
  // Whether the keys panel belongs on screen now.
  bool PrikaziTastere() const;

  bool saTastera_ = false;
};
