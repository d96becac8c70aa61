#include "platform/sdl/screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "platform/sdl/png_file.h"
#include "small_disk.h"

namespace sdl {
namespace {

using engine::Rgb;

struct Rgba {
  int r, g, b, a;
};

// A scene on the reference screen (540 x 960) seen by a camera of size 5:
// 96 pixels per world unit, world (0, 0) at pixel (270, 480). Every sprite
// is 1 x 1 unit, so it covers 96 x 96 pixels around its centre.
class ScreenshotTest : public ::testing::Test {
 protected:
  static constexpr unsigned kBackground = 0x102030;

  void SetUp() override {
    engine::Picture square;
    square.size = {1, 1};
    square.Rect({0, 0}, {1, 1}, Rgb(0xffffff));
    e.pictures().Add("white", square);
    square.shapes.clear();
    square.Rect({0, 0}, {1, 1}, Rgb(0xff0000));
    e.pictures().Add("red", square);
    engine::Picture dot;
    dot.size = {1, 1};
    dot.Circle({0, 0}, 0.25f, Rgb(0x0000ff));
    e.pictures().Add("dot", dot);
    path = (std::filesystem::temp_directory_path() /
            ("mw_shot_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png"))
               .string();
  }
  void TearDown() override { std::filesystem::remove(path); }

  engine::Camera& AddCamera(const char* name, int depth, unsigned mask) {
    auto& o = e.scene().Create(name);
    o.SetLocalPosition({0, 0, -10});
    auto& cam = o.Add<engine::Camera>();
    cam.SetBackground(Rgb(kBackground));
    cam.SetDepth(depth);
    cam.SetCullingMask(mask);
    return cam;
  }

  engine::SpriteRenderer& AddSprite(const char* picture, float x, float y, int layer, int order,
                                    int objectLayer = 0) {
    auto& o = e.scene().Create(std::string(picture) + std::to_string(++count));
    o.SetLocalPosition({x, y, 0});
    o.SetLayer(objectLayer);
    return o.Add<engine::SpriteRenderer>(picture, layer, order);
  }

  // Saves the screenshot and reads it back.
  void Shoot() {
    std::string error;
    ASSERT_TRUE(SaveScreenshot(e, path, &error)) << error;
    shot = LoadPng(path, &error);
    ASSERT_TRUE(shot) << error;
    ASSERT_EQ(shot->w, 540);
    ASSERT_EQ(shot->h, 960);
  }

  // Pixel at world point (x, y).
  Rgba AtWorld(float x, float y) const {
    return At(static_cast<int>(270 + x * 96), static_cast<int>(480 - y * 96));
  }
  Rgba At(int px, int py) const {
    const auto* p = static_cast<const uint8_t*>(shot->pixels) + py * shot->pitch + px * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  engine::Engine e{engine::EngineConfig{}};
  std::string path;
  SurfacePtr shot;
  int count = 0;
};

void ExpectColor(Rgba got, int r, int g, int b, int tolerance = 0) {
  EXPECT_NEAR(got.r, r, tolerance);
  EXPECT_NEAR(got.g, g, tolerance);
  EXPECT_NEAR(got.b, b, tolerance);
  EXPECT_EQ(got.a, 255);
}

TEST_F(ScreenshotTest, LayersAndOrderDecideWhatIsOnTop) {
  AddCamera("Main", 0, 1u);
  // At (-1.5, 2): layer 1 beats layer 0 although it was created first.
  AddSprite("white", -1.5f, 2, 1, 0).SetTint(Rgb(0x00ff00));
  AddSprite("red", -1.5f, 2, 0, 9);
  // At (1.5, 2): within one layer the higher order is on top.
  AddSprite("red", 1.5f, 2, 0, 3);
  AddSprite("white", 1.5f, 2, 0, 1);
  // At (0, 0): same layer and order: the later one is on top.
  AddSprite("white", 0, 0, 0, 0);
  AddSprite("red", 0, 0, 0, 0);
  // A transparent part of a picture shows what lies under it.
  AddSprite("white", 0, -2, 0, 0);
  AddSprite("dot", 0, -2, 0, 1);
  Shoot();
  ExpectColor(AtWorld(-1.5f, 2), 0, 255, 0);
  ExpectColor(AtWorld(1.5f, 2), 255, 0, 0);
  ExpectColor(AtWorld(0, 0), 255, 0, 0);
  ExpectColor(AtWorld(0, -2), 0, 0, 255);
  ExpectColor(AtWorld(0.4f, -2.4f), 255, 255, 255);
  ExpectColor(AtWorld(2.5f, -4.5f), 0x10, 0x20, 0x30);  // nothing there: the background
}

TEST_F(ScreenshotTest, TintMultipliesAndAlphaBlendsOverWhatIsBelow) {
  AddCamera("Main", 0, 1u);
  AddSprite("white", -1.5f, 0, 0, 0).SetTint(Rgb(0x40ff80));
  AddSprite("red", 0, 0, 0, 0).SetTint(Rgb(0x808080));
  AddSprite("white", 1.5f, 0, 0, 0).SetAlpha(0.5f);
  auto& both = AddSprite("red", 0, 2, 0, 0);
  both.SetTint(Rgb(0xffffff, 0.5f));
  both.SetAlpha(0.5f);  // tint alpha and sprite alpha multiply: a quarter
  Shoot();
  ExpectColor(AtWorld(-1.5f, 0), 0x40, 0xff, 0x80, 1);
  ExpectColor(AtWorld(0, 0), 0x80, 0, 0, 1);
  ExpectColor(AtWorld(1.5f, 0), (0xff + 0x10) / 2, (0xff + 0x20) / 2, (0xff + 0x30) / 2, 2);
  ExpectColor(AtWorld(0, 2), (0xff + 3 * 0x10) / 4, 0x20 * 3 / 4, 0x30 * 3 / 4, 2);
}

TEST_F(ScreenshotTest, ASecondCameraDrawsItsLayerOverTheFirst) {
  AddCamera("Main", 0, 1u << 0);
  AddCamera("Hud", 1, 1u << 5);
  // The HUD sprite has the lowest sorting layer but its camera draws last.
  AddSprite("red", 0, 0, -100, 0, 5);
  AddSprite("white", 0, 0, 100, 0, 0);
  // Seen by no camera: not drawn.
  AddSprite("red", 1.5f, 0, 0, 0, 3);
  Shoot();
  ExpectColor(AtWorld(0, 0), 255, 0, 0);
  ExpectColor(AtWorld(1.5f, 0), 0x10, 0x20, 0x30);
}

TEST_F(ScreenshotTest, TextIsDrawnInItsColourAroundItsAnchor) {
  AddCamera("Main", 0, 1u);
  auto& o = e.scene().Create("Label");
  o.SetLocalPosition({0, 1, 0});
  // 0.5 units: a line 48 pixels high, centred on (270, 384).
  o.Add<engine::TextRenderer>("HHHH", 0.5f, Rgb(0xffff00), engine::TextAlign::Center);
  auto& left = e.scene().Create("Left");
  left.SetLocalPosition({-2, -1, 0});
  left.Add<engine::TextRenderer>("HHHH", 0.5f, Rgb(0x00ffff), engine::TextAlign::Left);
  Shoot();
  auto countColour = [&](int x0, int x1, int y0, int y1, int r, int g, int b) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Rgba p = At(x, y);
        n += std::abs(p.r - r) < 8 && std::abs(p.g - g) < 8 && std::abs(p.b - b) < 8;
      }
    }
    return n;
  };
  // Solid strokes of the letters in the line's box, in the text's colour...
  EXPECT_GT(countColour(200, 340, 360, 408, 255, 255, 0), 200);
  // ...and none of it far from the anchor.
  EXPECT_EQ(countColour(0, 540, 0, 330, 255, 255, 0), 0);
  EXPECT_EQ(countColour(0, 180, 330, 420, 255, 255, 0), 0);
  EXPECT_EQ(countColour(360, 540, 330, 420, 255, 255, 0), 0);
  // Left alignment: the text starts at its anchor (x = 78) and goes right.
  EXPECT_GT(countColour(78, 220, 552, 600, 0, 255, 255), 200);
  EXPECT_EQ(countColour(0, 76, 540, 610, 0, 255, 255), 0);
}

TEST_F(ScreenshotTest, AnUnwritablePathIsReported) {
  AddCamera("Main", 0, 1u);
  std::string error;
  EXPECT_FALSE(SaveScreenshot(e, "/nonexistent-dir/shot.png", &error));
  EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
  e.screen() = {0, 960};
  error.clear();
  EXPECT_FALSE(SaveScreenshot(e, path, &error));
  EXPECT_FALSE(error.empty());
}

// Everything in `dir`, by name.
std::vector<std::string> Listing(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A screenshot that cannot be written completely fails and leaves nothing
// behind: no truncated picture, no unfinished copy, nothing replaced.
TEST_F(ScreenshotTest, AFailedWriteLeavesNoFileBehind) {
  AddCamera("Main", 0, 1u);
  AddSprite("white", 0, 0, 0, 0);
  std::string pattern = (std::filesystem::temp_directory_path() / "mw-shots-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  std::filesystem::create_directory(dir / "folder");
  std::ofstream(dir / "folder" / "keep.txt") << "mine";

  struct Case {
    std::string target;
    const char* why;
  };
  std::vector<Case> cases = {
      {"/dev/full", "not a plain file"},
      {(dir / "folder").string(), "not a plain file"},
      {(dir / "missing" / "shot.png").string(), "No such file"},
  };
  // A full disk, where this process may mount a small one and fill it.
  const std::filesystem::path small = dir / "small";
  std::filesystem::create_directory(small);
  const bool mounted = small_disk::Mount(small, "64k");
  if (mounted) {
    ASSERT_TRUE(small_disk::Fill(small / "filler"));
    cases.push_back({(small / "shot.png").string(), "No space"});
  }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    std::string error;
    EXPECT_FALSE(SaveScreenshot(e, c.target, &error));
    EXPECT_NE(error.find(c.target), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
  EXPECT_EQ(Listing(dir / "folder"), std::vector<std::string>{"keep.txt"});
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"folder", "small"}));
  if (mounted) {
    EXPECT_EQ(Listing(small), std::vector<std::string>{"filler"});
    small_disk::Unmount(small);
  }
  std::filesystem::remove_all(dir);
}

TEST_F(ScreenshotTest, AWrittenScreenshotReplacesTheOldFileWhole) {
  AddCamera("Main", 0, 1u);
  std::ofstream(path) << "an older, longer file that the new picture must replace entirely";
  Shoot();
  const std::filesystem::path dir = std::filesystem::path(path).parent_path();
  const std::string name = std::filesystem::path(path).filename().string();
  for (const std::string& other : Listing(dir)) {
    EXPECT_EQ(other.find("." + name), std::string::npos)
        << "an unfinished copy was left: " << other;
  }
}

TEST_F(ScreenshotTest, APictureChangedInPlaceIsDrawnAnew) {
  AddCamera("Main", 0, 1u);
  AddSprite("red", 0, 0, 0, 0);
  Shoot();
  ExpectColor(AtWorld(0, 0), 255, 0, 0);
  engine::Picture green;
  green.size = {1, 1};
  green.Rect({0, 0}, {1, 1}, Rgb(0x00ff00));
  e.pictures().Add("red", green);  // same name, same address, new shapes
  Shoot();
  ExpectColor(AtWorld(0, 0), 0, 255, 0);
}

}  // namespace
}  // namespace sdl
