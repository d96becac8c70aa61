#include "app/desktop/desktop_glue.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>

#include "app/first_run_language.h"
#include "app/line_reader.h"
#include "engine/log.h"
#include "platform/posix/browser.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/text_render.h"
#include "scene/sound/synth.h"

ScriptRunner::ScreenshotFn DesktopScreenshots(engine::Engine& engine) {
  engine.services().SetScreenshots(std::make_unique<sdl::OffscreenScreenshots>(engine));
  return [&engine](const std::string& path, std::string* error) {
    return sdl::SaveScreenshot(engine, path, error);
  };
}

namespace {

// The game's lines wait until the window is open: a run that cannot open one
// says so on one line (with any warning it had), not after the seed, the
// data folder and whatever the first frame wrote while the window failed.
class HeldLog {
 public:
  HeldLog() { engine::Log::HoldEcho(); }
  ~HeldLog() { engine::Log::EndHold(false); }
  HeldLog(const HeldLog&) = delete;
  HeldLog& operator=(const HeldLog&) = delete;
  static void Opened() { engine::Log::EndHold(true); }
};

}  // namespace

void UseDesktopTextMeasure(engine::Engine& engine) {
  engine.services().SetTextMeasurer(std::make_unique<sdl::DesktopTextMeasurer>());
}

int RunWindowed(const LaunchOptions& options, const char* argv0, std::istream* script) {
  HeldLog held;
  auto game = MakeGame(options, argv0, std::make_unique<posix::DesktopBrowser>());
  UseDesktopTextMeasure(*game);

  ScriptRunner runner(*game, std::cout, DesktopScreenshots(*game));
  std::unique_ptr<LineReader> lines;
  if (script) lines = std::make_unique<LineReader>(*script);
  int lineNumber = 0;
  int status = 0;

  sdl::DesktopHooks hooks;
  // Sound once the first frame is on the window: without a display there is
  // one line to say so, and the first frame does not share the processor
  // with the synthesizer. The device is opened, and then the effects
  // synthesized, on a thread of their own; the engine takes the backend at
  // the first frame after it is ready. The music is made when it first plays.
  engine::Engine& engine = *game;
  std::future<std::unique_ptr<engine::AudioBackend>> sound;
  bool soundStarted = false;
  hooks.afterPresent = [&sound, &soundStarted] {
    if (soundStarted) return;
    soundStarted = true;
    sound = std::async(std::launch::async,
                       [] { return sdl::MakeSdlAudio(synth::MakeAllEffects, synth::MakeMusic); });
  };
  auto takeSound = [&] {
    if (sound.valid() && sound.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      engine.audio().SetBackend(sound.get());
    }
  };
  // Before every frame: script operations until one asks for a frame.
  auto scriptStep = [&]() {
    takeSound();
    if (!lines) return true;
    if (OutputLost(std::cout, std::cerr)) {
      status = 1;
      return false;
    }
    for (;;) {
      bool wantFrame = false;
      ScriptRunner::Status s = runner.Step(wantFrame);
      if (s == ScriptRunner::Status::Ok && wantFrame) return true;
      if (s == ScriptRunner::Status::Failed) {
        std::cerr << "mazewinder: script " << runner.error() << std::endl;
        status = 2;
        return false;
      }
      if (s == ScriptRunner::Status::Quit) return false;
      std::optional<std::string> line = lines->TryPop();
      if (!line) {
        if (lines->finished()) lines.reset();
        return true;
      }
      if (runner.Feed(*line, ++lineNumber) == ScriptRunner::Status::Failed) {
        std::cerr << "mazewinder: script " << runner.error() << std::endl;
        status = 2;
        return false;
      }
    }
  };
  // Before the first frame the scene is built, after the script's settings,
  // and a player's first run gets the language of their desktop.
  bool first = true;
  hooks.beforeFrame = [&]() {
    const bool go = scriptStep();
    if (go && first) {
      first = false;
      if (engine.scene().loadCount() == 0) engine.scene().Load();
      SendFirstRunLanguage(engine,
                           LocaleLanguage([](const char* name) { return std::getenv(name); }));
    }
    return go;
  };
  // A script runs its operations before frames: every frame runs while one is read.
  // The sound backend still to come keeps the frames running until it is taken.
  hooks.mayIdle = [&] { return !lines && !sound.valid(); };
  // Without a script the first frame, which builds the scene, touches nothing
  // of SDL: it runs while the window opens.
  hooks.firstFrameWhileOpening = !lines;
  hooks.onOpen = [] { HeldLog::Opened(); };
  const int run = sdl::RunDesktop(*game, hooks);
  return status != 0 ? status : run;
}
