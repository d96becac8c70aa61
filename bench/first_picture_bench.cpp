// What a screen's first picture and a frame of play cost natively: the
// loader's pictures rasterised at the sizes a phone's page draws them (412 x
// 915 CSS pixels at 2.625 device pixels each: the background and the logo as
// quarter-size drafts and at full size, the bar's pictures at full size), the
// game's picture library made, the whole scene built, and the draw list of a
// game in play. These only measure; nothing here asserts a time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "app/launch.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/pictures.h"
#include "frontend/picture_raster.h"
#include "platform/headless/headless_driver.h"
#include "scene/art/art.h"
#include "scene/art/art_ui.h"
#include "scene/scene_builder.h"

namespace {

const engine::Pictures& UiPictures() {
  static const engine::Pictures pictures = [] {
    engine::Pictures p;
    art::ui::RegisterUi(p);
    return p;
  }();
  return pictures;
}

void BM_RasterizeLoaderPicture(benchmark::State& state, const char* name, int width, int height) {
  const engine::Picture* picture = UiPictures().Get(name);
  if (!picture) {
    state.SkipWithError("no such picture");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        frontend::RasterizePicture(*picture, width, height, frontend::RasterMode::Fast, 1));
  }
  state.counters["pixels"] = static_cast<double>(width) * height;
}
struct LoaderPicture {
  const char* label;
  const char* name;
  int width, height;
};
constexpr LoaderPicture kLoaderPictures[] = {
    {"background_draft", "ui/pozadina", 271, 481},
    {"background", "ui/pozadina", 1081, 1922},
    {"logo_draft", "ui/logo", 223, 81},
    {"logo", "ui/logo", 888, 323},
    {"bar_track", "ui/traka/pozadina", 731, 69},
    {"bar_fill", "ui/traka/puna", 712, 50},
};
const bool kRegistered = [] {
  for (const LoaderPicture& p : kLoaderPictures) {
    benchmark::RegisterBenchmark((std::string("BM_RasterizeLoaderPicture/") + p.label).c_str(),
                                 BM_RasterizeLoaderPicture, p.name, p.width, p.height)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

void BM_RegisterAllPictures(benchmark::State& state) {
  for (auto _ : state) {
    engine::Pictures p;
    art::RegisterAll(p);
    benchmark::DoNotOptimize(p.size());
  }
}
BENCHMARK(BM_RegisterAllPictures)->Unit(benchmark::kMillisecond);

LaunchOptions Options() {
  engine::Log::SetEcho(false);
  LaunchOptions o;
  o.headless = true;
  o.prefs = ":memory:";
  o.seed = 7;
  return o;
}

void BM_BuildWholeScene(benchmark::State& state) {
  const LaunchOptions o = Options();
  for (auto _ : state) {
    auto e = MakeGame(o, "bench");
    e->scene().Load();
    benchmark::DoNotOptimize(e.get());
  }
}
BENCHMARK(BM_BuildWholeScene)->Unit(benchmark::kMillisecond);

// The loader's scene alone, which a page builds for its first picture.
void BM_BuildLoaderScene(benchmark::State& state) {
  const LaunchOptions o = Options();
  for (auto _ : state) {
    auto e = MakeGame(o, "bench");
    e->scene().SetBuilder(BuildLoaderScene);
    e->scene().Load();
    benchmark::DoNotOptimize(e.get());
  }
}
BENCHMARK(BM_BuildLoaderScene)->Unit(benchmark::kMillisecond);

void BM_DrawListInPlay(benchmark::State& state) {
  LaunchOptions o = Options();
  o.theme = 0;
  o.board = std::make_pair(20, 20);
  auto e = MakeGame(o, "bench");
  HeadlessDriver driver(*e);
  driver.RunSeconds(2.0);  // past the countdown
  size_t items = 0;
  for (auto _ : state) {
    engine::DrawList list = engine::BuildDrawList(*e);
    items = list.items.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["items"] = static_cast<double>(items);
  state.counters["objects"] = static_cast<double>(e->scene().objects().size());
}
BENCHMARK(BM_DrawListInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
