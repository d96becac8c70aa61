#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <memory>

#include "engine/services.h"

// The game controllers plugged in, opened as SDL announces them and closed
// when they go. Needs SDL's game controller subsystem.

namespace sdl {

class Gamepads {
 public:
  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Opens or closes a controller on its device event; ignores other events.
  void Handle(const SDL_Event& event);
  // Rumbles every open controller for `milliseconds`; false when none can.
  bool Rumble(int milliseconds);
  size_t count() const { return pads_.size(); }

 private:
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

// Vibration as gamepad rumble; does nothing when no gamepad is present or the
// gamepads are gone.
class GamepadVibrator : public engine::Vibrator {
 public:
  explicit GamepadVibrator(std::weak_ptr<Gamepads> pads) : pads_(std::move(pads)) {}
  void Vibrate(int milliseconds) override;

 private:
  std::weak_ptr<Gamepads> pads_;
};

}  // namespace sdl
