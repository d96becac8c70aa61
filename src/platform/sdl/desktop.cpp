#include "platform/sdl/desktop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "frontend/frame_pacer.h"
#include "frontend/frame_step.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/desktop_input.h"
#include "platform/sdl/gamepads.h"
#include "platform/sdl/renderer.h"

namespace sdl {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
constexpr const char* kComposeFile = "XCOMPOSEFILE";
// Time a frame may spend rasterising pictures before stand-ins are stretched.
constexpr double kRasterBudget = 0.008;

double Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// An environment variable that is set and not empty.
bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// SDL picks its offscreen or dummy driver by itself when there is no display;
// those count as a display only when asked for by name.
bool NoDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return false;
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  return !(wanted && std::strcmp(wanted, driver) == 0);
}

// While SDL's video starts, X's input method gets an empty compose table
// unless the player named one: the game reads keys, never typed text, and
// reading the system's table (thousands of lines) takes about a sixth of the
// time to the first frame. Put back as soon as the window is open, so
// programs the game opens (the browser) keep the player's own.
class NoComposeTable {
 public:
  NoComposeTable() : set_(!EnvSet(kComposeFile)) {
    if (set_) setenv(kComposeFile, "/dev/null", 1);
  }
  ~NoComposeTable() {
    if (set_) unsetenv(kComposeFile);
  }
  NoComposeTable(const NoComposeTable&) = delete;
  NoComposeTable& operator=(const NoComposeTable&) = delete;

 private:
  bool set_;
};

// Joins SDL's game controller subsystem; done after the first frame is
// shown, as scanning the input devices would delay it.
void StartGamepads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    engine::Log::Warning(std::string("gamepads unavailable: ") + SDL_GetError());
  }
}

void ReportNoDisplay(const char* detail) {
  std::fprintf(stderr,
               "no display: cannot open a window (%s); run with --headless to play without one\n",
               detail);
}

// The window's first size: the logical screen, shrunk to fit the desktop.
void InitialSize(int logicalW, int logicalH, int* w, int* h) {
  *w = logicalW;
  *h = logicalH;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  const float room = std::min((usable.w - 40) / static_cast<float>(logicalW),
                              (usable.h - 80) / static_cast<float>(logicalH));
  if (room > 0 && room < 1) {
    *w = std::max(90, static_cast<int>(logicalW * room));
    *h = std::max(160, static_cast<int>(logicalH * room));
  }
}

// The window, its renderer and what draws into it; torn down in order.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Renderer> draw;
  ~Window() {
    draw.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

// Whether the machine can have hardware OpenGL at all: without a DRI render
// node (Linux), OpenGL would be a rasteriser on the CPU.
bool MayHaveHardwareGl() {
#if defined(__linux__) && !defined(__ANDROID__)
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/dev/dri", ec)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

// The renderer asked for by name (SDL_RENDER_DRIVER), or null.
const char* NamedRenderer() {
  const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return wanted && *wanted ? wanted : nullptr;
}

// Whether to draw with SDL's software renderer from the start: asked for by
// name, or OpenGL could only be a rasteriser on the CPU, which costs far more
// than SDL's own software drawing (and tens of megabytes to load).
bool StartWithSoftware() {
  if (const char* wanted = NamedRenderer()) return std::strcmp(wanted, "software") == 0;
  return !MayHaveHardwareGl();
}

// The OpenGL renderer just made draws on the CPU (llvmpipe, softpipe, swrast).
bool GlIsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (std::strstr(name, soft)) return true;
  }
  return false;
}

// A hidden window for the renderer it will have: shown with its first frame.
SDL_Window* MakeWindow(const std::string& title, const engine::Screen& screen, bool gl) {
  int width = 0, height = 0;
  InitialSize(std::max(1, screen.width), std::max(1, screen.height), &width, &height);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (gl) flags |= SDL_WINDOW_OPENGL;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (window) SDL_SetWindowMinimumSize(window, 90, 160);
  return window;
}

SDL_Renderer* MakeSoftwareRenderer(SDL_Window* window) {
  // The window's own framebuffer, not one drawn through OpenGL behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// A fresh drawer with empty caches. Only what changed is drawn again: SDL's
// software renderer draws into the window's own surface, which keeps its
// pixels from one present to the next; other renderers swap buffers, so they
// draw into a texture that keeps them and copy it to the window.
void StartDrawing(Window& w) {
  w.draw = std::make_unique<Renderer>(w.renderer, FontLibrary::Shared());
  w.draw->SetRasterBudget(kRasterBudget);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w.renderer, &info) != 0) return;
  if (info.flags & SDL_RENDERER_SOFTWARE) {
    w.draw->KeepsFrame(true);
  } else if (info.flags & SDL_RENDERER_TARGETTEXTURE) {
    w.draw->DrawThroughTexture(true);
  }
}

bool Open(Window& w, const std::string& title, const engine::Screen& screen, DesktopStats& stats) {
  const bool software = StartWithSoftware();
  w.window = MakeWindow(title, screen, !software);
  if (!w.window) {
    engine::Log::Error(std::string("window: cannot create it: ") + SDL_GetError());
    return false;
  }
  if (!software) {
    w.renderer =
        SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A renderer asked for by name is kept, whatever draws behind it.
    if (!w.renderer || (!NamedRenderer() && GlIsSoftware(w.renderer))) {
      // Not shown yet: a window without OpenGL replaces it unseen.
      if (w.renderer) SDL_DestroyRenderer(w.renderer);
      w.renderer = nullptr;
      SDL_DestroyWindow(w.window);
      w.window = MakeWindow(title, screen, false);
      if (!w.window) {
        engine::Log::Error(std::string("window: cannot create it: ") + SDL_GetError());
        return false;
      }
    }
  }
  if (!w.renderer) w.renderer = MakeSoftwareRenderer(w.window);
  if (!w.renderer) {
    engine::Log::Error(std::string("window: no renderer: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w.renderer, &info) == 0) {
    stats.renderer = info.name ? info.name : "";
    stats.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
  engine::Log::Info("window: renderer " + stats.renderer +
                    (stats.vsync ? ", vsync" : ", no vsync"));
  StartDrawing(w);
  return true;
}

frontend::WindowGeometry GeometryOf(const Window& w, const engine::Screen& screen) {
  frontend::WindowGeometry g;
  SDL_GetWindowSize(w.window, &g.windowW, &g.windowH);
  SDL_GetRendererOutputSize(w.renderer, &g.drawableW, &g.drawableH);
  g.logicalW = screen.width;
  g.logicalH = screen.height;
  return g;
}

bool NeedsRepaint(const SDL_Event& e) {
  if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return true;
  if (e.type != SDL_WINDOWEVENT) return false;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return true;
    default:
      return false;
  }
}

void ToggleFullscreen(SDL_Window* window) {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    engine::Log::Warning(std::string("window: cannot change fullscreen: ") + SDL_GetError());
  }
}

// Restores the null vibrator when the run ends, however it ends.
struct VibratorGuard {
  engine::Engine& engine;
  ~VibratorGuard() { engine.services().SetVibrator(std::make_unique<engine::Vibrator>()); }
};

// The frame loop of an open window, until it is closed or the game or a
// hook ends the run. `ranFirst`: the first frame has run while the window
// opened.
void RunLoop(engine::Engine& engine, const DesktopHooks& hooks, Window& w, DesktopStats& stats,
             bool ranFirst) {
  auto pads = std::make_shared<Gamepads>();
  engine.services().SetVibrator(std::make_unique<GamepadVibrator>(pads));
  VibratorGuard restoreVibrator{engine};
  if (hooks.onOpen) hooks.onOpen();
  DesktopInput input;
  PauseTracker pause;
  frontend::FrameHooks frameHooks;
  frameHooks.beforeFrame = hooks.beforeFrame;
  frameHooks.mayIdle = hooks.mayIdle;
  frameHooks.present = [&] {
    const frontend::WindowGeometry g = GeometryOf(w, engine.screen());
    w.draw->Draw(engine::BuildDrawList(engine),
                 frontend::FitViewport(g.drawableW, g.drawableH, g.logicalW, g.logicalH));
    // The window opened hidden: it appears with its first frame.
    if (stats.presents == 0) SDL_ShowWindow(w.window);
    SDL_RenderPresent(w.renderer);
    if (hooks.afterPresent) hooks.afterPresent();
    if (stats.presents == 0) {
      engine::Log::Info("window: first frame shown");
      StartGamepads();
    }
    // A frame with pictures stretched to save time is drawn again, sharp.
    return w.draw->incomplete();
  };
  // A first frame that has run already is drawn at once; the next is due a
  // tick later.
  frontend::FrameStep step(engine, std::move(frameHooks), stats,
                           Now() + (ranFirst ? engine.time().frameSeconds() : 0.0));
  bool running = true;

  auto handle = [&](const SDL_Event& e) {
    if (e.type == SDL_QUIT) running = false;
    if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
      ToggleFullscreen(w.window);
      w.draw->Invalidate();
      step.Repaint();
    }
    if (e.type == SDL_RENDER_DEVICE_RESET || e.type == SDL_RENDER_TARGETS_RESET) {
      // The textures are gone with the device: start the caches afresh.
      StartDrawing(w);
    }
    if (NeedsRepaint(e)) {
      // The window's pixels may be lost or resized: the next frame is drawn whole.
      w.draw->Invalidate();
      step.Repaint();
    }
    pads->Handle(e);
    if (auto paused = pause.Handle(e)) {
      if (*paused) input.ReleaseAll(engine.input());
      step.SetPaused(*paused, Now());
      SetSdlAudioPaused(*paused);
      engine.ApplicationPause(*paused);
    }
    input.Handle(e, engine.input(), GeometryOf(w, engine.screen()));
  };

  if (ranFirst) step.Present();
  while (running && !engine.quitRequested()) {
    SDL_Event e;
    // The loop sleeps through the frames in which the game would only pass
    // time, until the first one with something to do or an event.
    const double wait = step.Wait(Now());
    const bool got = wait < 0 ? SDL_WaitEvent(&e) != 0
                              : SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(wait * 1000)));
    // The idle frames whose time has come pass before any event is handled:
    // an event belongs to the first frame after it.
    step.PassIdle(Now());
    if (got) {
      handle(e);
      while (SDL_PollEvent(&e)) handle(e);
    }
    if (!running || !step.Step(Now())) break;
  }
}

}  // namespace

int RunDesktop(engine::Engine& engine, const DesktopHooks& hooks) {
#if defined(__GLIBC__)
  // Pictures are rasterised on worker threads, and glibc gives each thread
  // an allocation arena of its own, which keeps the freed band buffers
  // resident after the threads end (about 5 MB over a launch). With two
  // arenas the threads reuse the freed buffers, and the launch is as quick.
  mallopt(M_ARENA_MAX, 2);
#endif
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, hooks.title.c_str());
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
  // No display to talk to and no driver asked for by name: do not let SDL's
  // drivers probe (and print their own complaints) only to find none.
  const bool x11 = EnvSet("DISPLAY"), wayland = EnvSet("WAYLAND_DISPLAY");
  if (!x11 && !wayland && !EnvSet("SDL_VIDEODRIVER")) {
    ReportNoDisplay("DISPLAY and WAYLAND_DISPLAY are not set");
    return 1;
  }
  // Only the kind of display there is: SDL would otherwise go on to probe the
  // others when it fails, and their libraries print complaints of their own.
  if (x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
#endif
  DesktopStats localStats;
  DesktopStats& stats = hooks.stats ? *hooks.stats : localStats;
  // Set before the first frame's thread starts and put back after it ends:
  // the environment is not changed while another thread may read it.
  std::optional<NoComposeTable> compose(std::in_place);
  // The first frame builds the scene while SDL talks to the display: the
  // two take about as long, and neither needs the other. Joined once the
  // window is open, or when the run fails (the future waits as it goes).
  std::future<bool> firstFrame;
  if (hooks.firstFrameWhileOpening) {
    firstFrame = std::async(std::launch::async, [&engine, &hooks, &stats] {
      return frontend::RunFrame(engine, hooks.beforeFrame, engine.time().frameSeconds(), stats);
    });
  }
  const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!video) {
    ReportNoDisplay(SDL_GetError());
    return 1;
  }
  if (NoDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ReportNoDisplay("SDL found no screen");
    return 1;
  }

  int status = 1;
  {
    Window w;  // closed before the subsystems it lives in
    if (Open(w, hooks.title, engine.screen(), stats)) {
      const bool ranFirst = firstFrame.valid();
      const bool go = !ranFirst || firstFrame.get();
      compose.reset();
      if (go) RunLoop(engine, hooks, w, stats, ranFirst);
      status = 0;
    }
  }
  SDL_QuitSubSystem(kSubsystems);
  return status;
}

}  // namespace sdl
