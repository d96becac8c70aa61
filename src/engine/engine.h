#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/message.h"
#include "engine/pictures.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/time.h"

// The engine: the one scene and every service the game reads, and the frame
// that drives them. The driver (headless or a window) calls Frame.

namespace engine {

struct EngineConfig {
  uint64_t seed = 1;
  std::string dataDir = "data";
};

// The screen the game is drawn to, in pixels.
struct Screen {
  int width = 540;
  int height = 960;
};

class Engine {
 public:
  // Settings go to `prefs`; with none they live in memory for this run.
  explicit Engine(const EngineConfig& config, std::unique_ptr<Prefs> prefs = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Prefs& prefs() { return *prefs_; }
  Resources& resources() { return resources_; }
  Audio& audio() { return audio_; }
  MessageBus& bus() { return bus_; }
  Pictures& pictures() { return pictures_; }
  Services& services() { return services_; }
  Screen& screen() { return screen_; }
  Scene& scene() { return *scene_; }

  // One frame: the scene is built if it has not been loaded yet, time and
  // input advance, Start hooks, Update hooks, due routines, then destruction
  // and reload at the frame's end.
  void Frame(double delta, double realDelta);
  // Frame with the real time equal to the game time.
  void Frame(double delta) { Frame(delta, delta); }
  // How many of the next frames of `delta` seconds (at most `limit`) would do
  // nothing but pass time: no input, nothing to start, update, destroy or
  // reload, and no routine or delayed call due. A driver may skip them.
  int64_t IdleFramesAhead(double delta, int64_t limit) const;
  // Passes `frames` frames of `delta` seconds of game and real time without
  // running them: right only for frames IdleFramesAhead counted as idle.
  void SkipFrames(int64_t frames, double delta);
  // The platform's notice that the application goes to (true) or returns from
  // (false) the background.
  void ApplicationPause(bool paused);

  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

 private:
  Time time_;
  Input input_;
  Random random_;
  std::unique_ptr<Prefs> prefs_;
  Resources resources_;
  Audio audio_;
  MessageBus bus_;
  Pictures pictures_;
  Services services_;
  Screen screen_;
  std::unique_ptr<Scene> scene_;
  bool quit_ = false;
};

}  // namespace engine
