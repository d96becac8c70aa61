// Key to picture: how long a turn key takes to reach the window as a turned
// snake. The real game (theme 1) runs in a window on SDL's offscreen driver;
// once play has started, a thread presses a key at a random moment (as a
// player does, unrelated to the frame clock), always a turn the snake can
// take, and the time from the key to the present of the frame that read it
// is noted. The snake turns in the frame that reads the key, so that present
// shows the turn.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "app/launch.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "platform/sdl/desktop.h"

namespace {

using Clock = std::chrono::steady_clock;

void PushKey(SDL_Scancode key, Uint32 type) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = key;
  e.key.keysym.sym = SDL_GetKeyFromScancode(key);
  SDL_PushEvent(&e);
}

void BM_KeyToTurnShown(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  constexpr int kPresses = 40;
  for (auto _ : state) {
    LaunchOptions options;
    options.prefs = kMemoryPrefs;
    options.theme = 1;
    options.seed = 7;
    auto game = MakeGame(options, "sdl_input_latency");
    engine::Engine& e = *game;

    // Up, Right, Down, Right: each a quarter turn from the one before, so the
    // snake (starting to the right) takes every one, and it runs on in a
    // square wave that never crosses itself.
    const SDL_Scancode keys[] = {SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN,
                                 SDL_SCANCODE_RIGHT};
    const engine::Key gameKeys[] = {engine::Key::Up, engine::Key::Right, engine::Key::Down,
                                    engine::Key::Right};
    std::atomic<int> pressed{-1};  // the press waiting to be shown
    std::atomic<bool> done{false};
    Clock::time_point pressedAt;
    std::vector<double> latencies;

    sdl::DesktopHooks hooks;
    bool first = true;
    hooks.beforeFrame = [&] {
      if (first) {
        first = false;
        e.scene().Load();
      }
      return !done.load();
    };
    hooks.afterPresent = [&] {
      const int p = pressed.load();
      if (p < 0 || !e.input().GetKey(gameKeys[p % 4])) return;
      latencies.push_back(
          std::chrono::duration<double, std::milli>(Clock::now() - pressedAt).count());
      PushKey(keys[p % 4], SDL_KEYUP);
      pressed.store(-1);
    };
    std::thread presser([&] {
      std::mt19937 random(11);
      std::uniform_int_distribution<int> gap(150, 400);
      // Past the loader and the countdown.
      std::this_thread::sleep_for(std::chrono::milliseconds(4500));
      for (int p = 0; p < kPresses; ++p) {
        std::this_thread::sleep_for(std::chrono::milliseconds(gap(random)));
        while (pressed.load() >= 0 && !done.load()) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (done.load()) return;
        pressedAt = Clock::now();
        pressed.store(p);
        PushKey(keys[p % 4], SDL_KEYDOWN);
      }
      while (pressed.load() >= 0 && !done.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      done.store(true);
      SDL_Event wake{};
      wake.type = SDL_USEREVENT;
      SDL_PushEvent(&wake);
    });
    engine::Log::Drain();
    const int status = sdl::RunDesktop(e, hooks);
    done.store(true);
    presser.join();
    // A snake that crashed reads the keys but turns no more.
    for (const engine::LogLine& line : engine::Log::Drain()) {
      if (line.level == engine::LogLevel::Error && line.text == "here") {
        state.SkipWithError("the snake crashed during the presses");
        return;
      }
    }
    if (status != 0 || latencies.size() < kPresses / 2) {
      state.SkipWithError("the window did not open, or the presses were not read");
      return;
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["presses"] = static_cast<double>(latencies.size());
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p90_ms"] = latencies[latencies.size() * 9 / 10];
    state.counters["max_ms"] = latencies.back();
  }
}
BENCHMARK(BM_KeyToTurnShown)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
