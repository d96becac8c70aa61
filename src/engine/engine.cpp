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
