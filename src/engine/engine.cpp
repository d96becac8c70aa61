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

void Engine::ApplicationPause(bool paused) {
  scene_->ApplicationPause(paused);
}

}  // namespace engine
