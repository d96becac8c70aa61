// Drawing costs of the desktop front end.
// - A full board (20 x 24 cells of pictures) with a HUD of texts, drawn with
//   SDL's software renderer at the reference screen size: with warm caches
//   (a normal frame), and with cold caches (every picture rasterised again,
//   as after a window resize).
// - CPU use of an idle window and of one whose scene changes every frame,
//   over a few seconds (needs a display: run under Xvfb; skipped without one).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "frontend/picture_raster.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/renderer.h"

namespace {

using engine::Rgb;

constexpr int kColumns = 20;
// With a pitch of 0.2345 units, 20 columns span 4.69 units and 24 rows about 5.63.
constexpr int kRows = 24;
constexpr float kPitch = 0.2345f;

// The names registered here are the strings that BuildBoard and WindowCpu give their sprites, so a
// renamed picture must be renamed there too.
void AddPictures(engine::Engine& e) {
  engine::Picture tile;
  tile.size = {kPitch, kPitch};
  // The square is 6% smaller than the cell, which leaves a thin gap between neighbouring tiles.
  tile.RoundRect({0, 0}, {kPitch * 0.94f, kPitch * 0.94f}, kPitch * 0.2f, Rgb(0x1d2b45));
  e.pictures().Add("tile", tile);
  engine::Picture body;
  body.size = {kPitch, kPitch};
  body.RoundRect({0, 0}, {kPitch * 0.9f, kPitch * 0.9f}, kPitch * 0.35f, Rgb(0x3aa655));
  body.Circle({0, 0}, kPitch * 0.2f, Rgb(0x6fd08a));
  e.pictures().Add("body", body);
  engine::Picture food;
  food.size = {kPitch, kPitch};
  food.Circle({0, 0}, kPitch * 0.4f, Rgb(0xff5a5f));
  food.Ring({0, 0}, kPitch * 0.4f, kPitch * 0.06f, Rgb(0xffffff, 0.5f));
  e.pictures().Add("food", food);
  engine::Picture panel;
  panel.size = {5.625f, 1};
  panel.RoundRect({0, 0}, {5.4f, 0.9f}, 0.2f, Rgb(0x0b1020, 0.8f));
  e.pictures().Add("panel", panel);
}

// The board and a HUD, as the game's main and HUD cameras see them.
void BuildBoard(engine::Engine& e) {
  AddPictures(e);
  engine::Scene& scene = e.scene();
  scene.Construct([&] {
    auto& cam = scene.Create("Camera");
    cam.SetLocalPosition({0, 0, -10});
    cam.Add<engine::Camera>().SetBackground(Rgb(0x101828));
    for (int x = 0; x < kColumns; ++x) {
      for (int y = 0; y < kRows; ++y) {
        auto& cell = scene.Create("cell");
        // Centres the grid on x = 0 and half a unit below y = 0: column 0 lies at -9.5 * 0.2345 =
        // -2.23 and column 19 at +2.23.
        cell.SetLocalPosition(
            {(x - (kColumns - 1) / 2.0f) * kPitch, (y - (kRows - 1) / 2.0f) * kPitch - 0.5f, 0});
        // A fixed pattern instead of random numbers, so every run draws the same board. Any 11
        // cells in a row along a column hold 3 bodies, 1 food and 7 tiles; x = 2, y = 0 gives 14 %
        // 11 = 3, a food.
        const int k = (x * 7 + y * 3) % 11;
        cell.Add<engine::SpriteRenderer>(k < 3 ? "body" : k == 3 ? "food" : "tile", 0, 0);
      }
    }
    auto& hud = scene.Create("Hud");
    hud.SetLocalPosition({0, 4.3f, 0});
    hud.Add<engine::SpriteRenderer>("panel", 5, 0);
    const char* texts[] = {"Score 12840", "Coins 305", "Length 42", "Best 20311"};
    for (int i = 0; i < 4; ++i) {
      auto& t = scene.Create("HudText");
      // Two columns by two rows: i = 3 gives x = -2.0 + 2.4 = 0.4 and y = 4.5 - 0.4 = 4.1.
      t.SetLocalPosition({-2.0f + (i % 2) * 2.4f, 4.5f - (i / 2) * 0.4f, 0});
      t.Add<engine::TextRenderer>(texts[i], 0.3f, Rgb(0xf4f1e8), engine::TextAlign::Left)
          .SetSorting(6, 0);
    }
    auto& title = scene.Create("Title");
    title.SetLocalPosition({0, -4.4f, 0});
    title.Add<engine::TextRenderer>("Pritisni za početak", 0.35f, Rgb(0xffe27a))
        .SetRole(engine::FontRole::Bold);
  });
}

// A software renderer drawing into a surface of the engine's screen size.
struct SoftwareTarget {
  // Must stay declared before the renderer: members are initialised in declaration order, and the
  // renderer is created from this surface.
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  explicit SoftwareTarget(const engine::Screen& s)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~SoftwareTarget() {
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

void BM_DrawBoardWarm(benchmark::State& state) {
  engine::Engine e(engine::EngineConfig{});
  BuildBoard(e);
  SoftwareTarget target(e.screen());
  sdl::Renderer draw(target.renderer, sdl::FontLibrary::Shared());
  const frontend::Viewport v = frontend::FitViewport(540, 960, 540, 960);
  draw.Draw(engine::BuildDrawList(e), v);  // fill the caches
  for (auto _ : state) {
    // The draw list is rebuilt in every iteration, so the time covers a whole frame;
    // BM_BuildDrawList gives the list's share alone.
    draw.Draw(engine::BuildDrawList(e), v);
    // SDL may queue draw commands; the flush makes it carry them out inside the timed iteration.
    SDL_RenderFlush(target.renderer);
  }
  state.counters["items"] = static_cast<double>(engine::BuildDrawList(e).items.size());
}
BENCHMARK(BM_DrawBoardWarm)->Unit(benchmark::kMillisecond);

void BM_DrawBoardCold(benchmark::State& state) {
  engine::Engine e(engine::EngineConfig{});
  BuildBoard(e);
  SoftwareTarget target(e.screen());
  const frontend::Viewport v = frontend::FitViewport(540, 960, 540, 960);
  for (auto _ : state) {
    // A new renderer per iteration starts without cached pictures. Moving it out of the loop would
    // turn this into the warm case.
    sdl::Renderer draw(target.renderer, sdl::FontLibrary::Shared());
    draw.Draw(engine::BuildDrawList(e), v);
    SDL_RenderFlush(target.renderer);
  }
}
BENCHMARK(BM_DrawBoardCold)->Unit(benchmark::kMillisecond);

void BM_BuildDrawList(benchmark::State& state) {
  engine::Engine e(engine::EngineConfig{});
  BuildBoard(e);
  for (auto _ : state) benchmark::DoNotOptimize(engine::BuildDrawList(e));
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_RasterizeFullScreenPanel(benchmark::State& state) {
  engine::Picture p;
  // The same proportions as the 540 x 960 target: 96 pixels per unit both ways.
  p.size = {5.625f, 10};
  p.RoundRect({0, 0}, {5.4f, 9.6f}, 0.3f, Rgb(0x203050));
  p.Circle({0, 2}, 2, Rgb(0xffe27a, 0.5f));
  p.Polygon({{-2, -3}, {2, -3}, {0, -1}}, Rgb(0xff5a5f));
  for (auto _ : state) benchmark::DoNotOptimize(frontend::RasterizePicture(p, 540, 960));
}
BENCHMARK(BM_RasterizeFullScreenPanel)->Unit(benchmark::kMillisecond);

// User plus system time of the whole process, all threads together. Only the difference between
// two calls is of use.
double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec +
         u.ru_stime.tv_usec / 1e6;
}

// Animates one sprite every frame when `changing`.
class Blinker : public engine::Component {
 public:
  // The sprite is borrowed and must outlive this component; WindowCpu puts both on one object.
  explicit Blinker(engine::SpriteRenderer* sprite) : sprite_(sprite) {}

 protected:
  void Update() override {
    on_ = !on_;
    sprite_->SetTint(on_ ? Rgb(0xffffff) : Rgb(0xc0c0c0));
  }

 private:
  engine::SpriteRenderer* sprite_;
  bool on_ = false;
};

// Each iteration is a full window session of about four seconds, one to warm up and three
// measured. The results are the counters, not the benchmark's own time.
void WindowCpu(benchmark::State& state, bool changing) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run under Xvfb (xvfb-run) to measure the window");
    return;
  }
  constexpr double kSeconds = 3;
  for (auto _ : state) {
    engine::Engine e(engine::EngineConfig{});
    BuildBoard(e);
    if (changing) {
      e.scene().Construct([&] {
        auto& o = e.scene().Create("Blink");
        // The inner Add runs first, as its result is the argument for the Blinker.
        o.Add<Blinker>(&o.Add<engine::SpriteRenderer>("food", 9, 0));
      });
    }
    sdl::DesktopStats stats;
    sdl::DesktopHooks hooks;
    hooks.stats = &stats;
    const auto start = std::chrono::steady_clock::now();
    // Negative means that measuring has not begun; CPU time itself is never negative.
    double cpuStart = -1;
    sdl::DesktopStats atStart;
    // Called by RunDesktop before a frame; returning false ends the run. The lambda holds
    // references to the locals above, which live until RunDesktop returns.
    hooks.beforeFrame = [&] {
      const double t =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // The first second opens the window and fills the caches: not counted.
      if (cpuStart < 0 && t >= 1) {
        cpuStart = CpuSeconds();
        // The desktop loop keeps counting in stats, so this copy is the baseline subtracted below.
        atStart = stats;
      }
      return t < 1 + kSeconds;
    };
    // A cpuStart still negative means the run ended within its first second, leaving no baseline.
    if (sdl::RunDesktop(e, hooks) != 0 || cpuStart < 0) {
      state.SkipWithError("the window did not open");
      return;
    }
    const double cpu = CpuSeconds() - cpuStart;
    // 0.3 s of CPU time over the 3 s gives 10. Several busy threads can push it above 100.
    state.counters["cpu_percent"] = 100 * cpu / kSeconds;
    state.counters["presents_per_s"] = (stats.presents - atStart.presents) / kSeconds;
    state.counters["frames_per_s"] = (stats.frames - atStart.frames) / kSeconds;
  }
}

void BM_IdleWindowCpu(benchmark::State& state) {
  WindowCpu(state, false);
}
// One iteration is fixed, since the library would otherwise choose the count itself and might
// repeat the session.
BENCHMARK(BM_IdleWindowCpu)->Iterations(1)->Unit(benchmark::kSecond);

void BM_AnimatedWindowCpu(benchmark::State& state) {
  WindowCpu(state, true);
}
BENCHMARK(BM_AnimatedWindowCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
