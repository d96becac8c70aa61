#include "platform/sdl/desktop_input.h"

namespace sdl {

namespace {

constexpr int64_t kKeyboard = -1;

}  // namespace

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

void DesktopInput::Press(engine::Input& input, engine::Key key, Source source, bool pressed) {
  std::set<Source>& sources = held_[key];
  const bool wasHeld = !sources.empty();
  if (pressed) {
    sources.insert(source);
  } else {
    sources.erase(source);
  }
  const bool isHeld = !sources.empty();
  if (isHeld != wasHeld) input.KeyEvent(key, isHeld);
}

void DesktopInput::ReleaseGamepad(engine::Input& input, int64_t pad) {
  for (auto& [key, sources] : held_) {
    const bool wasHeld = !sources.empty();
    std::erase_if(sources, [pad](const Source& s) { return s.first == pad; });
    if (wasHeld && sources.empty()) input.KeyEvent(key, false);
  }
}

void DesktopInput::ReleaseAll(engine::Input& input) {
  held_.clear();
  mouseDown_ = false;
  primaryFinger_.reset();
  extraFingers_.clear();
  input.ReleaseAll();
}

void DesktopInput::Finger(const SDL_TouchFingerEvent& f, Uint32 type, engine::Input& input,
                          const frontend::WindowGeometry& g) {
  const frontend::LogicalPoint p = frontend::WindowToLogical(f.x * g.windowW, f.y * g.windowH, g);
  const bool primary = primaryFinger_ && *primaryFinger_ == f.fingerId;
  if (type == SDL_FINGERDOWN) {
    if (!p.inside) return;
    if (!primaryFinger_ && !mouseDown_) {
      primaryFinger_ = f.fingerId;
      input.PointerEvent(true, p.position);
    } else if (!primary && !extraFingers_.count(f.fingerId)) {
      const int id = nextExtraId_++;
      extraFingers_[f.fingerId] = id;
      input.ExtraTouchBegan(id, p.position);
    }
  } else if (type == SDL_FINGERMOTION) {
    if (primary) input.PointerMove(p.position);
  } else if (type == SDL_FINGERUP) {
    if (primary) {
      input.PointerEvent(false, p.position);
      primaryFinger_.reset();
    }
    extraFingers_.erase(f.fingerId);
    if (!primaryFinger_ && extraFingers_.empty()) nextExtraId_ = 1;
  }
}

void DesktopInput::Handle(const SDL_Event& e, engine::Input& input,
                          const frontend::WindowGeometry& g) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return;
      if (auto key = KeyFor(e.key.keysym.scancode)) {
        Press(input, *key, {kKeyboard, e.key.keysym.scancode}, e.type == SDL_KEYDOWN);
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      const frontend::LogicalPoint p = frontend::WindowToLogical(static_cast<float>(e.button.x),
                                                                 static_cast<float>(e.button.y), g);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (mouseDown_ || primaryFinger_ || !p.inside) return;
        mouseDown_ = true;
        input.PointerEvent(true, p.position);
      } else if (mouseDown_) {
        mouseDown_ = false;
        input.PointerEvent(false, p.position);
      }
      return;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || primaryFinger_) return;
      input.PointerMove(frontend::WindowToLogical(static_cast<float>(e.motion.x),
                                                  static_cast<float>(e.motion.y), g)
                            .position);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Finger(e.tfinger, e.type, input, g);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto key = KeyForButton(e.cbutton.button)) {
        Press(input, *key, {e.cbutton.which, e.cbutton.button}, e.type == SDL_CONTROLLERBUTTONDOWN);
      }
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      ReleaseGamepad(input, e.cdevice.which);
      return;
    default:
      return;
  }
}

std::optional<bool> PauseTracker::Handle(const SDL_Event& e) {
  if (e.type == SDL_WINDOWEVENT) {
    switch (e.window.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        minimized_ = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        minimized_ = false;
        break;
      default:
        return std::nullopt;
    }
  } else if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND) {
    background_ = true;
  } else if (e.type == SDL_APP_WILLENTERFOREGROUND || e.type == SDL_APP_DIDENTERFOREGROUND) {
    background_ = false;
  } else {
    return std::nullopt;
  }
  const bool paused = !focused_ || minimized_ || background_;
  if (paused == paused_) return std::nullopt;
  paused_ = paused;
  return paused;
}

}  // namespace sdl
