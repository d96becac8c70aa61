#include "platform/sdl/desktop.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/render.h"

namespace sdl {
namespace {

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
 public:
  void Set(const char* name, const char* value) {
    Remember(name);
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvGuard() {
    for (auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  void Remember(const char* name) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Records what the driver hands the game.
class Probe : public engine::Component {
 public:
  std::vector<bool> pauses;
  int backPresses = 0;
  engine::SpriteRenderer* animate = nullptr;

 protected:
  void Update() override {
    if (input().GetKeyDown(engine::Key::Back)) ++backPresses;
    if (animate) {
      flip_ = !flip_;
      animate->SetTint(flip_ ? engine::Rgb(0xff0000) : engine::Rgb(0x00ff00));
    }
  }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

 private:
  bool flip_ = false;
};

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Picture square;
    square.size = {1, 1};
    square.Rect({0, 0}, {1, 1}, engine::Rgb(0xffffff));
    e.pictures().Add("square", square);
    e.scene().Construct([&] {
      auto& cam = e.scene().Create("Camera");
      cam.SetLocalPosition({0, 0, -10});
      cam.Add<engine::Camera>();
      auto& s = e.scene().Create("Sprite");
      sprite = &s.Add<engine::SpriteRenderer>("square");
      probe = &s.Add<Probe>();
    });
  }

  // A window on SDL's offscreen driver, drawn by the software renderer with
  // no GL underneath (a GL driver is loaded and unloaded again, and leak
  // checkers cannot follow what it leaves behind).
  void UseOffscreenWindow() {
    env.Set("SDL_VIDEODRIVER", "offscreen");
    env.Set("SDL_RENDER_DRIVER", "software");
    env.Set("SDL_FRAMEBUFFER_ACCELERATION", "0");
  }

  // Runs the window until `frames` game frames have run, calling `each` before each.
  int Run(int frames, const std::function<void(int)>& each = {}) {
    hooks.stats = &stats;
    hooks.onOpen = [&] {
      EXPECT_EQ(stats.frames, 0) << "the window opens before the first frame";
      opened = true;
    };
    int n = 0;
    hooks.beforeFrame = [&, frames] {
      if (n >= frames) return false;
      if (each) each(n);
      ++n;
      return true;
    };
    return RunDesktop(e, hooks);
  }

  engine::Engine e{engine::EngineConfig{}};
  engine::SpriteRenderer* sprite = nullptr;
  Probe* probe = nullptr;
  DesktopHooks hooks;
  DesktopStats stats;
  bool opened = false;
  EnvGuard env;
};

TEST_F(DesktopTest, WithoutADisplayItSaysSoInOneLineAndFails) {
  env.Set("DISPLAY", nullptr);
  env.Set("WAYLAND_DISPLAY", nullptr);
  env.Set("SDL_VIDEODRIVER", nullptr);
  ::testing::internal::CaptureStderr();
  const int status = Run(5);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(status, 0);
  EXPECT_NE(err.find("no display"), std::string::npos) << err;
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(stats.frames, 0);
  EXPECT_FALSE(opened);
}

// The first frame may build the scene on a thread of its own while the window
// opens; the rest run on the loop's thread after the window has opened.
TEST_F(DesktopTest, TheFirstFrameCanRunWhileTheWindowOpens) {
  UseOffscreenWindow();
  hooks.firstFrameWhileOpening = true;
  hooks.stats = &stats;
  hooks.onOpen = [&] { opened = true; };
  std::vector<std::thread::id> threads;
  std::vector<bool> openWhenRun;
  hooks.beforeFrame = [&] {
    if (threads.size() == 6) return false;
    threads.push_back(std::this_thread::get_id());
    openWhenRun.push_back(opened);
    return true;
  };
  ASSERT_EQ(RunDesktop(e, hooks), 0);
  ASSERT_EQ(threads.size(), 6u);
  EXPECT_NE(threads[0], std::this_thread::get_id());
  EXPECT_FALSE(openWhenRun[0]);
  for (size_t i = 1; i < threads.size(); ++i) {
    EXPECT_EQ(threads[i], std::this_thread::get_id()) << i;
    EXPECT_TRUE(openWhenRun[i]) << i;
  }
  EXPECT_EQ(stats.frames, 6);
  EXPECT_GE(stats.presents, 1);
  EXPECT_EQ(e.time().frameCount(), 6);
}

// The compose table is left out only while the window opens: once the loop
// runs, programs the game starts see the player's environment as it was.
TEST_F(DesktopTest, TheComposeFileIsAsThePlayerHadItOnceTheWindowIsOpen) {
  UseOffscreenWindow();
  for (const char* players : {static_cast<const char*>(nullptr), "/home/p/.XCompose"}) {
    env.Set("XCOMPOSEFILE", players);
    std::vector<std::string> seen;
    hooks = {};
    hooks.beforeFrame = [&] {
      const char* now = std::getenv("XCOMPOSEFILE");
      seen.push_back(now ? now : "(unset)");
      return seen.size() < 3;
    };
    ASSERT_EQ(RunDesktop(e, hooks), 0);
    const std::string want = players ? players : "(unset)";
    EXPECT_EQ(seen, (std::vector<std::string>{want, want, want}));
  }
}

TEST_F(DesktopTest, AFirstFrameWhileOpeningThatEndsTheRunShowsNothing) {
  UseOffscreenWindow();
  hooks.firstFrameWhileOpening = true;
  ASSERT_EQ(Run(0), 0);
  EXPECT_EQ(stats.frames, 0);
  EXPECT_EQ(stats.presents, 0);
  EXPECT_FALSE(opened);
}

TEST_F(DesktopTest, AnIdleSceneIsPresentedOnceAndAChangingOneEveryFrame) {
  UseOffscreenWindow();
  ASSERT_EQ(Run(20), 0);
  EXPECT_TRUE(opened);
  EXPECT_EQ(stats.frames, 20);
  EXPECT_GE(stats.presents, 1);
  EXPECT_LE(stats.presents, 3);  // the first picture and repaints the window asked for

  probe->animate = sprite;
  stats = {};
  ASSERT_EQ(Run(20), 0);
  // Every pass of the loop shows the latest frame; a pass may run two frames.
  EXPECT_GE(stats.presents, 10);
}

TEST_F(DesktopTest, KeysReachTheGameAndFocusChangesPauseAndResumeIt) {
  UseOffscreenWindow();
  auto push = [](SDL_Event ev) { SDL_PushEvent(&ev); };
  ASSERT_EQ(Run(10,
                [&](int frame) {
                  if (frame == 2) {
                    SDL_Event key{};
                    key.type = SDL_KEYDOWN;
                    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
                    push(key);
                    key.type = SDL_KEYUP;
                    push(key);
                  }
                  if (frame == 5) {
                    SDL_Event w{};
                    w.type = SDL_WINDOWEVENT;
                    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
                    push(w);
                    w.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
                    push(w);
                  }
                }),
            0);
  EXPECT_EQ(probe->backPresses, 1);
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
}

// Ticks once half a second after it starts, noting the game time, and asks
// the game to quit a little later.
class Ticker : public engine::Component {
 public:
  double tickedAt = -1;

 protected:
  void Awake() override {
    On("Tick", [this] { tickedAt = time().time(); });
    On("End", [this] { engine().Quit(); });
  }
  void Start() override {
    Invoke("Tick", 0.5);
    Invoke("End", 0.75);
  }
};

TEST_F(DesktopTest, FramesWithNothingToDoPassWithoutRunningAndTimeKeepsItsCount) {
  UseOffscreenWindow();
  probe->gameObject().SetActive(false);  // its Update is busy every frame
  hooks.stats = &stats;

  // While the game asks for them, every frame runs, idle or not.
  hooks.mayIdle = [] { return false; };
  hooks.beforeFrame = [&] { return e.time().frameCount() < 20; };
  ASSERT_EQ(RunDesktop(e, hooks), 0);
  EXPECT_EQ(stats.idleFrames, 0);
  EXPECT_EQ(stats.frames, 20);

  // Otherwise only the frames with something to do run.
  Ticker& ticker = e.scene().Create("Ticker").Add<Ticker>();
  stats = {};
  hooks = {};
  hooks.stats = &stats;
  ASSERT_EQ(RunDesktop(e, hooks), 0);
  // Started in frame 21 at 21/60 s: the tick is due in frame 51, the end in frame 66.
  EXPECT_DOUBLE_EQ(ticker.tickedAt, 51 / 60.0);
  EXPECT_DOUBLE_EQ(e.time().time(), 66 / 60.0);
  EXPECT_GT(stats.idleFrames, 35);
  EXPECT_LT(stats.frames, 10);
  EXPECT_EQ(stats.frames + stats.idleFrames, 46);
}

TEST_F(DesktopTest, TheGameAskingToQuitEndsTheRun) {
  UseOffscreenWindow();
  EXPECT_EQ(Run(1000,
                [&](int frame) {
                  if (frame == 3) e.Quit();
                }),
            0);
  EXPECT_EQ(stats.frames, 4);
}

}  // namespace
}  // namespace sdl
