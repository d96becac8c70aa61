#pragma once

#include <functional>
#include <string>

#include "frontend/frame_step.h"

namespace engine {
class Engine;
}

// The desktop driver: the game in a real window.
// - A portrait window sized to the engine's screen (reference 540x960, 9:16),
//   shrunk to fit the desktop; resizable, the screen letterboxed inside it;
//   HiDPI aware (it draws at the drawable's pixel size); F11 toggles
//   fullscreen.
// - Input as desktop_input.h describes. Losing focus, minimising and the
//   mobile background events pause the application: held input is released,
//   engine.ApplicationPause(true) is called, the SDL sound is held
//   (SetSdlAudioPaused) and no game frames run until the window is back, then
//   all of it is undone and ApplicationPause(false) is called.
// - Game frames tick at 60 Hz of real time (frontend/frame_step.h). Frames in which
//   the game would only pass time (Engine::IdleFramesAhead: no input, no
//   routine due, no component busy) are not run: their time is passed on to
//   the engine and the loop sleeps until the next due frame or event, so a
//   paused game or a still menu costs no CPU. A new picture is
//   presented only when the scene's revision changed or the window needs a
//   repaint (resized, exposed): an idle menu costs next to no CPU. Vsync where
//   the renderer has it; the 60 Hz tick caps the frame rate anyway.
// - While it runs, the engine's vibrator is gamepad rumble; on return it is
//   the null vibrator again.

namespace sdl {

// Counters of a run (frames run, idle, presented), for tests and benchmarks.
struct DesktopStats : frontend::FrameCounts {
  bool vsync = false;
  std::string renderer;  // SDL's name of the renderer in use
};

struct DesktopHooks {
  std::string title = "Maze Winder";
  // Called once the window is open, before the loop's first frame (a run
  // without a display never calls it).
  std::function<void()> onOpen;
  // Called before every game frame that runs; returning false ends the run
  // (status 0).
  std::function<bool()> beforeFrame;
  // Whether frames in which the game has nothing to do may pass without
  // running (and without beforeFrame); unset means they may.
  std::function<bool()> mayIdle;
  // Called after each present, once the frame is on the window: the game
  // starts its sound after the first, and benchmarks measure input to
  // picture with it.
  std::function<void()> afterPresent;
  // Whether the first frame (with its beforeFrame) may run on a thread of its
  // own while SDL's video starts and the window opens, rather than after:
  // set it only when that beforeFrame and the game's first frame touch
  // nothing of SDL. onOpen then comes after the first frame. Without a
  // display the first frame may have run before the run fails.
  bool firstFrameWhileOpening = false;
  // Filled in during the run when not null.
  DesktopStats* stats = nullptr;
};

// Runs the game in a window until it is closed, the engine asks to quit or
// beforeFrame says stop; returns 0 then. With no display, prints one line on
// standard error saying so and suggesting --headless, and returns 1 (as for
// any other failure to open the window).
int RunDesktop(engine::Engine& engine, const DesktopHooks& hooks);

}  // namespace sdl
