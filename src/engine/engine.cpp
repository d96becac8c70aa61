#include "engine/engine.h"

namespace engine {

Engine::Engine(const EngineConfig& config, std::unique_ptr<Prefs> prefs)
    : random_(config.seed),
      prefs_(prefs ? std::move(prefs) : std::make_unique<MemoryPrefs>()),
      resources_(config.dataDir),
      scene_(std::make_unique<Scene>(*this)) {}

Engine::~Engine() {
  scene_.reset();
}

void Engine::Frame(double delta, double realDelta) {
  // The scene is built for the first frame, after whatever the driver set up
  // before it (the settings store of a scripted start).
  if (scene_->loadCount() == 0) scene_->Load();
  time_.BeginFrame(delta, realDelta);
  input_.BeginFrame();
  scene_->RunStarts();
  scene_->RunUpdates();
  scene_->scheduler().RunDue();
  scene_->EndFrame();
}

int64_t Engine::IdleFramesAhead(double delta, int64_t limit) const {
  // A scene not built yet is built by the next frame, which is never idle.
  if (limit <= 0 || scene_->LoadPending() || !input_.Quiet() || !scene_->Idle()) return 0;
  const double wake = scene_->scheduler().NextWakeTime();
  // The clock is stepped exactly as the frames would step it.
  Time ahead = time_;
  int64_t idle = 0;
  while (idle < limit) {
    ahead.BeginFrame(delta, delta);
    if (ahead.time() >= wake) break;
    ++idle;
  }
  return idle;
}

void Engine::SkipFrames(int64_t frames, double delta) {
  for (int64_t i = 0; i < frames; ++i) time_.BeginFrame(delta, delta);
}

void Engine::ApplicationPause(bool paused) {
  scene_->ApplicationPause(paused);
}

}  // namespace engine
