// Time to synthesize the game's sounds at start.
#include <benchmark/benchmark.h>

#include "scene/sound/synth.h"

namespace {

void BM_MakeEffects(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(synth::MakeEffects());
}
BENCHMARK(BM_MakeEffects)->Unit(benchmark::kMillisecond);

void BM_MakeMusic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(synth::MakeMusic());
}
BENCHMARK(BM_MakeMusic)->Unit(benchmark::kMillisecond);

}  // namespace
