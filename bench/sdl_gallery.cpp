// A look at what the desktop front end draws: a sample sentence in each of the
// game's 27 languages in one font role, and a row of procedural pictures.
// Not a benchmark and not installed; for people checking the type by eye.
//
//   sdl_gallery [--role regular|bold|thai|digits] --png OUT.png   offscreen, no display needed
//   sdl_gallery [--role ...] --window                              in a window (Escape quits)

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "../tests/sdl/language_samples.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/screenshot.h"

namespace {

using engine::Rgb;

// Each picture is one unit square, with its shapes kept within 0.5 of the centre. BuildScene looks
// them up by the names given here.
void AddPictures(engine::Engine& e) {
  engine::Picture block;
  block.size = {1, 1};
  block.RoundRect({0, 0}, {0.92f, 0.92f}, 0.2f, Rgb(0x3aa655));
  block.RoundRect({0, 0.06f}, {0.7f, 0.6f}, 0.15f, Rgb(0x6fd08a));
  e.pictures().Add("block", block);

  engine::Picture coin;
  coin.size = {1, 1};
  coin.Circle({0, 0}, 0.48f, Rgb(0xd4a017));
  coin.Ring({0, 0}, 0.4f, 0.06f, Rgb(0xffe27a));
  coin.Polygon({{-0.08f, -0.22f}, {0.08f, -0.22f}, {0.08f, 0.22f}, {-0.08f, 0.22f}}, Rgb(0xffe27a));
  e.pictures().Add("coin", coin);

  engine::Picture star;
  star.size = {1, 1};
  std::vector<engine::Vec2> pts;
  // Ten corners 36 degrees apart, starting at a quarter turn: tips at radius 0.48 for even i,
  // notches at 0.2 for odd i. Corner 0 is (0, 0.48) and corner 1, at 126 degrees, about (-0.12,
  // 0.16).
  for (int i = 0; i < 10; ++i) {
    const float r = (i % 2) ? 0.2f : 0.48f;
    const float a = 3.14159265f / 2 + i * 3.14159265f / 5;
    pts.push_back({r * std::cos(a), r * std::sin(a)});
  }
  star.Polygon(pts, Rgb(0xff5a5f));
  e.pictures().Add("star", star);

  engine::Picture close;
  close.size = {1, 1};
  close.Circle({0, 0}, 0.48f, Rgb(0x202840));
  close.Line({-0.2f, -0.2f}, {0.2f, 0.2f}, 0.1f, Rgb(0xffffff));
  close.Line({-0.2f, 0.2f}, {0.2f, -0.2f}, 0.1f, Rgb(0xffffff));
  e.pictures().Add("close", close);
}

void BuildScene(engine::Engine& e, engine::FontRole role) {
  // Set on the engine because main passes no size to SaveScreenshot.
  e.screen() = {1080, 1920};
  AddPictures(e);
  engine::Scene& scene = e.scene();
  scene.Construct([&] {
    auto& cam = scene.Create("Camera");
    cam.SetLocalPosition({0, 0, -10});
    cam.Add<engine::Camera>().SetBackground(Rgb(0x14182a));

    const float left = -2.65f;
    float y = 4.7f;
    for (const auto& s : sdl_test::kLanguageSamples) {
      auto& o = scene.Create(std::string(s.name));
      o.SetLocalPosition({left, y, 0});
      auto& t = o.Add<engine::TextRenderer>(std::string(s.text), 0.15f, Rgb(0xf4f1e8),
                                            engine::TextAlign::Left);
      // The role is the same for all samples while the language changes with each, so comparing
      // two roles takes two runs.
      t.SetRole(role);
      t.SetLanguage(std::string(s.language));
      y -= 0.3f;
    }
    const char* names[] = {"block", "coin", "star", "close"};
    for (int i = 0; i < 4; ++i) {
      auto& o = scene.Create(names[i]);
      // Columns at x = -1.8, -0.6, 0.6 and 1.8. The plain picture sits at y = -4 and its copy
      // above it at -2.8, smaller, tinted and partly transparent, so the two can be compared.
      o.SetLocalPosition({-1.8f + i * 1.2f, -4.0f, 0});
      o.Add<engine::SpriteRenderer>(names[i]);
      auto& tinted = scene.Create(std::string(names[i]) + "Tinted");
      tinted.SetLocalPosition({-1.8f + i * 1.2f, -2.8f, 0});
      tinted.SetLocalScale({0.6f, 0.6f, 1});
      auto& sr = tinted.Add<engine::SpriteRenderer>(names[i]);
      sr.SetTint(Rgb(0x80c0ff));
      sr.SetAlpha(0.6f);
    }
  });
}

// An unknown word gives Regular without a complaint, so a misspelt role looks like a regular run.
engine::FontRole ParseRole(const char* s) {
  if (!std::strcmp(s, "bold")) return engine::FontRole::Bold;
  if (!std::strcmp(s, "thai")) return engine::FontRole::Thai;
  if (!std::strcmp(s, "digits")) return engine::FontRole::Digits;
  return engine::FontRole::Regular;
}

}  // namespace

int main(int argc, char** argv) {
  engine::FontRole role = engine::FontRole::Regular;
  std::string png;
  bool window = false;
  for (int i = 1; i < argc; ++i) {
    // The check on i + 1 sends an option that lacks its value to the usage branch and exit code 2.
    // The ++i below steps over the value, so it is not parsed as an option itself.
    if (!std::strcmp(argv[i], "--role") && i + 1 < argc) {
      role = ParseRole(argv[++i]);
    } else if (!std::strcmp(argv[i], "--png") && i + 1 < argc) {
      png = argv[++i];
    } else if (!std::strcmp(argv[i], "--window")) {
      window = true;
    } else {
      std::fprintf(stderr,
                   "usage: sdl_gallery [--role regular|bold|thai|digits] "
                   "(--png OUT.png | --window)\n");
      return 2;
    }
  }
  engine::Engine e(engine::EngineConfig{});
  BuildScene(e, role);
  // The window wins when both --window and --png are given, and no picture is written.
  if (window) {
    sdl::DesktopHooks hooks;
    hooks.title = "Maze Winder: type gallery";
    // RunDesktop goes on while this returns true, so the press of the Back key ends it.
    hooks.beforeFrame = [&e] { return !e.input().GetKeyDown(engine::Key::Back); };
    return sdl::RunDesktop(e, hooks);
  }
  // Without --png the picture still gets written, to the current folder.
  if (png.empty()) png = "gallery.png";
  std::string error;
  if (!sdl::SaveScreenshot(e, png, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
