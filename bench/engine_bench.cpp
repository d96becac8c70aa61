// Engine costs that every frame of the game pays: name-addressed message
// dispatch, resuming many timed routines in one frame, and name lookup in a
// large scene. These only measure; nothing here asserts a time.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Counts the messages it receives, one handler per argument type.
class Receiver : public engine::Component {
 public:
  long hits = 0;

 protected:
  void Awake() override {
    On("Ping", [this] { ++hits; });
    OnInt("Score", [this](int v) { hits += v; });
    OnString("Say", [this](const std::string& s) { hits += static_cast<long>(s.size()); });
  }
};

// Exposes StartRoutine so the benchmark can hand it routines.
class Host : public engine::Component {
 public:
  using engine::Component::StartRoutine;
};

engine::EngineConfig QuietConfig() {
  engine::Log::SetEcho(false);
  return engine::EngineConfig{};
}

// A message by object name to a target among `range(1)` other objects, with
// no argument (range(0) == 0), an int (1) or a string (2).
void BM_SendMessageByName(benchmark::State& state) {
  engine::Engine e{QuietConfig()};
  for (int i = 0; i < state.range(1); ++i) e.scene().Create("Object" + std::to_string(i));
  Receiver& r = e.scene().Create("Target").Add<Receiver>();
  const char* handlers[] = {"Ping", "Score", "Say"};
  const engine::MessageArg args[] = {{}, 1, std::string("zdravo")};
  const char* handler = handlers[state.range(0)];
  const engine::MessageArg& arg = args[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(e.scene().SendByName("Target", handler, arg));
  }
  benchmark::DoNotOptimize(r.hits);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendMessageByName)
    ->ArgNames({"arg", "others"})
    ->Args({0, 10})
    ->Args({1, 10})
    ->Args({2, 10})
    ->Args({1, 1000});

// The same with the bus recording every message, as `print messages` does;
// the records are drained now and then, as a script would.
void BM_SendMessageRecorded(benchmark::State& state) {
  engine::Engine e{QuietConfig()};
  Receiver& r = e.scene().Create("Target").Add<Receiver>();
  e.bus().SetRecording(true);
  long sent = 0;
  for (auto _ : state) {
    e.scene().SendByName("Target", "Score", 1);
    if (++sent % 10000 == 0) benchmark::DoNotOptimize(e.bus().Drain());
  }
  benchmark::DoNotOptimize(r.hits);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendMessageRecorded);

// A message to a name that no active object has: the common "nothing happens" path.
void BM_SendMessageToMissingTarget(benchmark::State& state) {
  engine::Engine e{QuietConfig()};
  e.scene().Create("Target").Add<Receiver>();
  for (auto _ : state) benchmark::DoNotOptimize(e.scene().SendByName("Nobody", "Ping"));
}
BENCHMARK(BM_SendMessageToMissingTarget);

engine::Routine EveryFrame(long* counter) {
  for (;;) {
    co_await engine::NextFrame{};
    ++*counter;
  }
}

engine::Routine EveryWait(long* counter) {
  for (;;) {
    co_await engine::Wait(kFrame);
    ++*counter;
  }
}

// One frame in which `range(0)` routines (on ten components) are all due.
// range(1) == 0: they wait a frame; 1: they wait one frame's worth of seconds.
void BM_ResumeRoutinesInOneFrame(benchmark::State& state) {
  engine::Engine e{QuietConfig()};
  std::vector<Host*> hosts;
  for (int i = 0; i < 10; ++i) {
    hosts.push_back(&e.scene().Create("Host" + std::to_string(i)).Add<Host>());
  }
  long counter = 0;
  for (int i = 0; i < state.range(0); ++i) {
    Host& h = *hosts[static_cast<size_t>(i) % hosts.size()];
    h.StartRoutine("loop", state.range(1) == 0 ? EveryFrame(&counter) : EveryWait(&counter));
  }
  for (auto _ : state) e.Frame(kFrame);
  benchmark::DoNotOptimize(counter);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResumeRoutinesInOneFrame)
    ->ArgNames({"routines", "wait"})
    ->Args({1000, 0})
    ->Args({1000, 1});

// Scene::Find among 16000 objects with distinct names: found, and not found.
void BM_FindByName(benchmark::State& state) {
  engine::Engine e{QuietConfig()};
  constexpr int kObjects = 16000;
  std::vector<std::string> names;
  for (int i = 0; i < kObjects; ++i) {
    names.push_back("Object" + std::to_string(i));
    e.scene().Create(names.back());
  }
  const bool hit = state.range(0) == 1;
  size_t i = 0;
  for (auto _ : state) {
    const std::string& name = hit ? names[i] : "Missing";
    benchmark::DoNotOptimize(e.scene().Find(name));
    i = (i + 7919) % kObjects;  // hop around the scene
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindByName)->ArgName("found")->Arg(1)->Arg(0);

// Find where the first of many objects sharing a name are inactive, as with
// pooled pieces: the lookup walks past them to the first active one.
void BM_FindPastInactiveTwins(benchmark::State& state) {
  engine::Engine e{QuietConfig()};
  for (int i = 0; i < 16000; ++i) {
    e.scene().Create("Piece", nullptr, i >= state.range(0));
  }
  for (auto _ : state) benchmark::DoNotOptimize(e.scene().Find("Piece"));
}
BENCHMARK(BM_FindPastInactiveTwins)->ArgName("inactive")->Arg(0)->Arg(100)->Arg(10000);

}  // namespace
