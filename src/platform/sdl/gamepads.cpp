/*
 * Keeps one open handle per connected controller in pads_, keyed by joystick instance id, and
 * sends rumble to them all. GamepadVibrator holds only a weak pointer, so it does not keep them
 * alive between calls.
 */
#include "platform/sdl/gamepads.h"

#include <algorithm>
#include <string>

#include "engine/log.h"

namespace sdl {

Gamepads::~Gamepads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void Gamepads::Handle(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
    if (!pad) return;
    // The added event carries a device index but the removed event an instance id, so the id is
    // fetched here as the key.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.count(id)) {
      SDL_GameControllerClose(pad);  // already open: drop the extra reference
      return;
    }
    pads_[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    engine::Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto it = pads_.find(e.cdevice.which);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    engine::Log::Info("gamepad disconnected");
  }
}

bool Gamepads::Rumble(int milliseconds) {
  const Uint32 ms = static_cast<Uint32>(std::clamp(milliseconds, 0, 5000));
  bool any = false;
  for (auto& [id, pad] : pads_) {
    // The rumble call stands first so that an earlier success does not short-circuit the remaining
    // pads.
    any = SDL_GameControllerRumble(pad, 0xC000, 0xC000, ms) == 0 || any;
  }
  return any;
}

void GamepadVibrator::Vibrate(int milliseconds) {
  if (auto pads = pads_.lock()) pads->Rumble(milliseconds);
}

}  // namespace sdl
