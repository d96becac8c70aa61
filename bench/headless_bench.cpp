// Headless play of each theme on its default board (side 0: 20 x 20 on the
// classic theme, 20 x 18 on the others), at 20 x 20 and at 64 x 64: frames per second and
// board steps per second of the whole game (scene, board engine, routines),
// as the automation protocol and the bots run it. The snake is left to run
// without steering; the boards wrap round, so it lives until it meets its own
// tail after eating. These only measure; nothing here asserts a time.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "app/launch.h"
#include "board/kontrola_matrice_osnova.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/headless/headless_driver.h"

namespace {

// The board engine of the theme in play.
KontrolaMatriceOsnova* BoardInPlay(engine::Engine& e) {
  for (auto& o : e.scene().objects()) {
    if (!o->activeInHierarchy()) continue;
    for (auto& c : o->components()) {
      auto* k = dynamic_cast<KontrolaMatriceOsnova*>(c.get());
      if (k && k->isActiveAndEnabled()) return k;
    }
  }
  return nullptr;
}

std::unique_ptr<engine::Engine> Play(int theme, int side) {
  engine::Log::SetEcho(false);
  LaunchOptions o;
  o.headless = true;
  o.prefs = ":memory:";
  o.seed = 7;
  o.theme = theme;
  if (side > 0) o.board = std::make_pair(side, side);
  auto e = MakeGame(o, "bench");
  // Scripts that want messages turn recording on; a plain run does not.
  e->bus().SetRecording(false);
  return e;
}

// range(0): theme, range(1): board side, 0 for the theme's default board.
void BM_HeadlessPlay(benchmark::State& state) {
  const int theme = static_cast<int>(state.range(0));
  const int side = static_cast<int>(state.range(1));
  auto e = Play(theme, side);
  HeadlessDriver driver(*e);
  driver.RunSeconds(2.0);  // past the countdown
  KontrolaMatriceOsnova* board = BoardInPlay(*e);
  if (!board) {
    state.SkipWithError("no board in play");
    return;
  }
  long steps = 0, frames = 0, restarts = 0;
  int hx = board->pozicijaGlaveX, hy = board->pozicijaGlaveY;
  for (auto _ : state) {
    e->Frame(HeadlessDriver::kFrame);
    ++frames;
    if (board->pozicijaGlaveX != hx || board->pozicijaGlaveY != hy) {
      ++steps;
      hx = board->pozicijaGlaveX;
      hy = board->pozicijaGlaveY;
    }
    if (board->krajIgre) {
      // A finished game: start a fresh one, untimed.
      state.PauseTiming();
      e = Play(theme, side);
      HeadlessDriver(*e).RunSeconds(2.0);
      board = BoardInPlay(*e);
      hx = board->pozicijaGlaveX;
      hy = board->pozicijaGlaveY;
      ++restarts;
      state.ResumeTiming();
    }
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  // Time per step, and per step and board cell (a big board should cost no more per cell).
  state.counters["step"] = benchmark::Counter(
      static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  const double cells = static_cast<double>(board->sirinaMatrice) * board->visinaMatrice;
  state.counters["step/cell"] =
      benchmark::Counter(static_cast<double>(steps) * cells,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["objects"] = static_cast<double>(e->scene().objectCount());
  state.counters["restarts"] = static_cast<double>(restarts);
}
BENCHMARK(BM_HeadlessPlay)
    ->ArgNames({"theme", "side"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 20, 64}})
    ->Unit(benchmark::kMicrosecond);

// The same play for a fixed number of frames, for counting instructions: the
// difference between a run of 12,000 frames and one of 3,000 (callgrind's
// totals, see README.md) is the cost of 9,000 frames without the start.
BENCHMARK(BM_HeadlessPlay)
    ->Name("BM_HeadlessFrames")
    ->ArgNames({"theme", "side"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 64}})
    ->Iterations(3000);
BENCHMARK(BM_HeadlessPlay)
    ->Name("BM_HeadlessFrames")
    ->ArgNames({"theme", "side"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 64}})
    ->Iterations(12000);

}  // namespace
