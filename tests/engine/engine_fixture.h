#pragma once

// Shared pieces of the engine tests: an engine with an in-memory store and a
// quiet log, and a probe component that records every hook it sees into a
// shared list, so that a test compares the order of hooks with the expected one.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine::testing {

// One frame of the headless driver.
inline constexpr double kFrame = 1.0 / 60.0;

using Trace = std::vector<std::string>;

// Records "<object>:<Hook>" for each lifecycle hook and runs an optional
// callback after recording. The protected engine API is made public here so
// that a test can drive it from outside.
class Probe : public Component {
 public:
  explicit Probe(Trace* trace = nullptr) : trace_(trace) {}

  std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy,
      onLanguage;
  std::function<void(Probe&, bool)> onPause;
  int updates = 0;

  using Component::CancelInvoke;
  using Component::Find;
  using Component::Invoke;
  using Component::InvokeRepeating;
  using Component::IsInvoking;
  using Component::IsRoutineRunning;
  using Component::On;
  using Component::OnInt;
  using Component::OnString;
  using Component::SendMessage;
  using Component::StartRoutine;
  using Component::StopAllRoutines;
  using Component::StopRoutine;

  // Appends "<object>:<what>" to the trace.
  void Note(const std::string& what) {
    if (trace_) trace_->push_back(gameObject().name() + ":" + what);
  }

 protected:
  void Awake() override { Hook("Awake", onAwake); }
  void OnEnable() override { Hook("OnEnable", onEnable); }
  void Start() override { Hook("Start", onStart); }
  void Update() override {
    ++updates;
    Hook("Update", onUpdate);
  }
  void OnDisable() override { Hook("OnDisable", onDisable); }
  void OnApplicationPause(bool paused) override {
    Note(paused ? "Pause(true)" : "Pause(false)");
    if (onPause) onPause(*this, paused);
  }
  void OnDestroy() override { Hook("OnDestroy", onDestroy); }
  void OnLanguageChanged() override { Hook("Language", onLanguage); }

 private:
  void Hook(const char* name, const std::function<void(Probe&)>& then) {
    Note(name);
    if (then) then(*this);
  }

  Trace* trace_;
};

// An engine per test, the log silenced and emptied, and a trace to record into.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine_(EngineConfig{}) {
    Log::SetEcho(false);
    Log::Drain();
  }
  ~EngineTest() override {
    Log::Drain();
    Log::SetEcho(true);
  }

  Scene& scene() { return engine_.scene(); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.Frame(kFrame);
  }
  // The trace so far, emptied.
  Trace Take() { return std::exchange(trace_, {}); }
  // A new object carrying a probe that records into the trace.
  Probe& Probed(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    return scene().Create(name, parent, active).Add<Probe>(&trace_);
  }

  // Log lines at `level` whose text contains every fragment; drains the log.
  static int LogLinesWith(LogLevel level, const std::vector<std::string>& fragments) {
    int n = 0;
    for (const LogLine& line : Log::Drain()) {
      if (line.level != level) continue;
      bool all = true;
      for (const auto& f : fragments) all = all && line.text.find(f) != std::string::npos;
      if (all) ++n;
    }
    return n;
  }

  // The trace outlives the engine: routines ended as the engine goes still write to it.
  Trace trace_;
  Engine engine_;
};

}  // namespace engine::testing
