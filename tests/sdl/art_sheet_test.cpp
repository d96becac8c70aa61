// The game's procedural pictures through the real rasteriser, at the pixel
// sizes they have on a 540 x 960 screen: every picture draws something, and
// the smooth snakes' bodies reach the cell edges with fully covered pixels, so
// that neighbouring cells join without a seam.
//
// With MW_ART_SHEET_DIR set, contact sheets of every group of pictures are
// written there (art_<group>.png) for looking at; docs/art.md tells how.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "frontend/picture_raster.h"
#include "platform/sdl/png_file.h"
#include "scene/art/art.h"

namespace {

// Pixels per world unit on the reference screen (540 pixels across 5.625).
constexpr float kPixelsPerUnit = 96.0f;

int Pixels(float world) {
  return std::max(1, static_cast<int>(std::lround(world * kPixelsPerUnit)));
}

class ArtSheetTest : public ::testing::Test {
 protected:
  void SetUp() override { art::RegisterAll(pictures); }
  engine::Pictures pictures;
};

TEST_F(ArtSheetTest, EveryPictureDrawsAtItsScreenSize) {
  for (const std::string& name : art::AllNames()) {
    const engine::Picture* p = pictures.Get(name);
    ASSERT_NE(p, nullptr) << name;
    const int w = Pixels(p->size.x), h = Pixels(p->size.y);
    const std::vector<uint32_t> px = frontend::RasterizePicture(*p, w, h);
    ASSERT_EQ(px.size(), static_cast<size_t>(w) * h) << name;
    int visible = 0;
    for (uint32_t v : px) visible += frontend::PixelA(v) >= 128;
    // Even the faintest hint panel shows its corner marks.
    EXPECT_GT(visible, 0) << name << " draws nothing visible";
  }
}

// Filling the wholly covered rows of rectangles changes no pixel: every
// picture of the game, at its screen size and at an odd, stretched one.
TEST_F(ArtSheetTest, FastRasterisingGivesTheExactPixels) {
  for (const std::string& name : art::AllNames()) {
    const engine::Picture* p = pictures.Get(name);
    ASSERT_NE(p, nullptr) << name;
    for (const auto& [w, h] :
         {std::pair{Pixels(p->size.x), Pixels(p->size.y)},
          std::pair{Pixels(p->size.x) * 3 / 2 + 1, Pixels(p->size.y) / 2 + 3}}) {
      EXPECT_EQ(frontend::RasterizePicture(*p, w, h, frontend::RasterMode::Fast),
                frontend::RasterizePicture(*p, w, h, frontend::RasterMode::Exact))
          << name << " at " << w << " x " << h;
    }
  }
}

TEST_F(ArtSheetTest, SmoothBodiesFillTheirEdgePixels) {
  // Straight pieces (slots 0..3) and bends (4..7) of the three-food and
  // coloured themes, with the sides they join: right, left, top, bottom.
  const struct {
    int slot;
    bool right, left, top, bottom;
  } pieces[] = {{0, true, true, false, false}, {2, false, false, true, true},
                {4, true, false, false, true}, {5, true, false, true, false},
                {6, false, true, false, true}, {7, false, true, true, false}};
  for (int theme : {2, 3}) {
    for (const auto& piece : pieces) {
      const std::string name = "t" + std::to_string(theme) + "/cell/" + std::to_string(piece.slot);
      const engine::Picture* p = pictures.Get(name);
      ASSERT_NE(p, nullptr) << name;
      const int w = Pixels(p->size.x), h = Pixels(p->size.y);
      const std::vector<uint32_t> px = frontend::RasterizePicture(*p, w, h);
      auto alpha = [&](int x, int y) {
        return frontend::PixelA(px[static_cast<size_t>(y) * w + x]);
      };
      const int mx = w / 2, my = h / 2;
      if (piece.right) {
        EXPECT_EQ(alpha(w - 1, my), 255) << name << " right";
      }
      if (piece.left) {
        EXPECT_EQ(alpha(0, my), 255) << name << " left";
      }
      if (piece.top) {
        EXPECT_EQ(alpha(mx, 0), 255) << name << " top";
      }
      if (piece.bottom) {
        EXPECT_EQ(alpha(mx, h - 1), 255) << name << " bottom";
      }
    }
  }
}

TEST_F(ArtSheetTest, WritesContactSheets) {
  // Groups by name prefix; each becomes one sheet.
  std::map<std::string, std::vector<std::string>> groups;
  for (const std::string& name : art::AllNames()) {
    const size_t cut = name.find('/', name.find('/') + 1);
    std::string group = name.substr(0, cut == std::string::npos ? name.find('/') : cut);
    if (group.rfind("t", 0) == 0 && cut == std::string::npos) group = "backgrounds_boards";
    for (char& c : group) c = c == '/' ? '_' : c;
    groups[group].push_back(name);
  }
  const char* dir = std::getenv("MW_ART_SHEET_DIR");
  const std::filesystem::path out =
      dir && *dir ? std::filesystem::path(dir)
                  : std::filesystem::temp_directory_path() / ("mw_art_" + std::to_string(getpid()));
  std::filesystem::create_directories(out);
  for (const auto& [group, names] : groups) {
    const std::filesystem::path file = out / ("art_" + group + ".png");
    // Cells large enough to see the LCD pixels; whole-screen pictures smaller.
    const int cellPx = group == "backgrounds_boards" ? 240 : 96;
    EXPECT_TRUE(sdl::WritePicturesSheet(names, pictures, file.string(), cellPx)) << group;
    EXPECT_GT(std::filesystem::file_size(file), 0u) << group;
  }
  if (!(dir && *dir)) std::filesystem::remove_all(out);
}

}  // namespace
