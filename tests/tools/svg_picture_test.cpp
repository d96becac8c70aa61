// The icon's SVG must look like the game's own rasterisation of the same
// picture: each document is drawn by librsvg (rsvg-convert) and compared with
// RasterizePicture pixel by pixel. The PNG files of the icon tool are read
// back exactly.

#include "tools/icon/svg_picture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "frontend/picture_raster.h"
#include "platform/sdl/png_file.h"
#include "tools/icon/icon_picture.h"

namespace {

namespace fs = std::filesystem;
using engine::Picture;
using engine::Rgb;

fs::path TempDir() {
  fs::path dir = fs::temp_directory_path() / ("mw_svg_" + std::to_string(getpid()));
  fs::create_directories(dir);
  return dir;
}

// The PNG's pixels as 0xRRGGBBAA, or nothing when it cannot be read.
std::vector<uint32_t> ReadPng(const fs::path& path, int& w, int& h) {
  sdl::SurfacePtr loaded = sdl::LoadPng(path.string(), nullptr);
  if (!loaded) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA8888, 0);
  if (!rgba) return {};
  w = rgba->w, h = rgba->h;
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) +
                                                        static_cast<size_t>(y) * rgba->pitch);
    std::copy(row, row + w, px.begin() + static_cast<size_t>(y) * w);
  }
  SDL_FreeSurface(rgba);
  return px;
}

bool HaveRsvg() {
  return std::system("command -v rsvg-convert >/dev/null 2>&1") == 0;
}

// How far two renderings are apart: the mean difference of premultiplied
// channels (0..255) and the share of pixels that differ by more than a
// quarter in some channel (anti-aliased edges differ a little, a misplaced
// shape a lot).
struct Difference {
  double mean = 0;
  double farShare = 0;
};

Difference Compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  Difference d;
  if (a.size() != b.size() || a.empty()) return {255, 1};
  double sum = 0;
  size_t far = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const double aa = frontend::PixelA(a[i]) / 255.0, ba = frontend::PixelA(b[i]) / 255.0;
    const double ca[4] = {frontend::PixelR(a[i]) * aa, frontend::PixelG(a[i]) * aa,
                          frontend::PixelB(a[i]) * aa, aa * 255};
    const double cb[4] = {frontend::PixelR(b[i]) * ba, frontend::PixelG(b[i]) * ba,
                          frontend::PixelB(b[i]) * ba, ba * 255};
    double worst = 0;
    for (int c = 0; c < 4; ++c) {
      const double diff = std::fabs(ca[c] - cb[c]);
      sum += diff;
      worst = std::max(worst, diff);
    }
    if (worst > 64) ++far;
  }
  d.mean = sum / (4.0 * a.size());
  d.farShare = static_cast<double>(far) / a.size();
  return d;
}

struct Case {
  const char* name;
  Picture picture;
};

// Pictures that are lopsided top to bottom and left to right, so that a
// flipped or shifted shape shows.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  Picture rects;
  rects.size = {1, 1};
  rects.Rect({-0.2f, 0.25f}, {0.5f, 0.3f}, Rgb(0x2EC4B6));
  rects.RoundRect({0.15f, -0.2f}, {0.6f, 0.4f}, 0.15f, Rgb(0xFFB020));
  rects.RoundRect({0.3f, 0.3f}, {0.2f, 0.3f}, 1.0f, Rgb(0x9B51E0));  // radius clamped
  cases.push_back({"rects", rects});

  Picture round;
  round.size = {1, 1};
  round.Circle({-0.2f, 0.2f}, 0.25f, Rgb(0xFF3E9A));
  round.Ring({0.2f, -0.15f}, 0.3f, 0.08f, Rgb(0x38E4FF));
  round.Ring({-0.25f, -0.3f}, 0.15f, 0.5f, Rgb(0x1FAF5A));  // thicker than its radius: a disc
  cases.push_back({"circles and rings", round});

  Picture lines;
  lines.size = {1, 1};
  lines.Line({-0.4f, -0.35f}, {0.3f, 0.4f}, 0.1f, Rgb(0xE5334B));
  lines.Line({-0.4f, 0.3f}, {0.1f, 0.3f}, 0.06f, Rgb(0x2F80ED));
  cases.push_back({"lines", lines});

  Picture shapes;
  shapes.size = {1, 1};
  // A concave arrow wound one way, a triangle wound the other way.
  shapes.Polygon({{-0.45f, 0.1f}, {0.0f, 0.45f}, {0.4f, 0.1f}, {0.0f, 0.25f}}, Rgb(0x66F03C));
  shapes.Polygon({{0.4f, -0.4f}, {-0.3f, -0.4f}, {0.1f, -0.05f}}, Rgb(0xFFD23A));
  cases.push_back({"polygons", shapes});

  Picture glass;
  glass.size = {2, 1};
  glass.Rect({-0.4f, 0.1f}, {1.0f, 0.6f}, Rgb(0x1B2130, 0.74f));
  glass.Circle({0.3f, -0.1f}, 0.35f, Rgb(0xFFFFFF, 0.4f));
  glass.RoundRect({0.7f, 0.2f}, {0.5f, 0.4f}, 0.1f, Rgb(0xFF2BD6, 0.6f));
  cases.push_back({"translucent, twice as wide as high", glass});

  cases.push_back({"the icon", icon::MakeIcon()});
  return cases;
}

TEST(SvgPicture, LooksLikeTheGamesOwnRasterisation) {
  if (!HaveRsvg()) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
  const fs::path dir = TempDir();
  constexpr int kPx = 96;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const int w = kPx, h = static_cast<int>(std::lround(kPx * c.picture.size.y / c.picture.size.x));
    const fs::path svg = dir / "p.svg", png = dir / "p.png";
    std::ofstream(svg) << icon::PictureToSvg(c.picture, kPx);
    const std::string cmd = "rsvg-convert -w " + std::to_string(w) + " -h " + std::to_string(h) +
                            " -o '" + png.string() + "' '" + svg.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    int rw = 0, rh = 0;
    const std::vector<uint32_t> drawn = ReadPng(png, rw, rh);
    ASSERT_EQ(rw, w);
    ASSERT_EQ(rh, h);
    const Difference d = Compare(drawn, frontend::RasterizePicture(c.picture, w, h));
    EXPECT_LT(d.mean, 2.0);
    EXPECT_LT(d.farShare, 0.01);
  }
  fs::remove_all(dir);
}

TEST(SvgPicture, LeavesOutShapesThatPaintNothing) {
  Picture p;
  p.size = {1, 1};
  p.Circle({0, 0}, std::numeric_limits<float>::quiet_NaN(), Rgb(0xFF0000));
  p.Rect({0, 0}, {0, 0.5f}, Rgb(0xFF0000));
  p.Ring({0, 0}, 0.3f, 0, Rgb(0xFF0000));
  p.Line({0.1f, 0.1f}, {0.1f, 0.1f}, 0.1f, Rgb(0xFF0000));
  p.Polygon({{0, 0}, {0.2f, 0.2f}}, Rgb(0xFF0000));
  p.Circle({0, 0}, 0.2f, Rgb(0xFF0000, 0));
  p.Circle({0.1f, 0}, 0.2f, Rgb(0x00FF00));
  const std::string svg = icon::PictureToSvg(p, 64);
  EXPECT_EQ(svg.find("#ff0000"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<circle cx=\"38.4\" cy=\"32\" r=\"12.8\" fill=\"#00ff00\"/>"),
            std::string::npos)
      << svg;

  Picture flat = p;
  flat.size = {1, 0};
  EXPECT_EQ(icon::PictureToSvg(flat, 64), "");
  EXPECT_EQ(icon::PictureToSvg(p, 0), "");
}

TEST(PngFile, WritesPixelsThatReadBackExactly) {
  const fs::path dir = TempDir();
  const Picture icon = icon::MakeIcon();
  const std::vector<uint32_t> px = frontend::RasterizePicture(icon, 48, 48);
  std::string error;
  ASSERT_TRUE(sdl::WritePixelsPng(px, 48, 48, (dir / "i.png").string(), &error)) << error;
  int w = 0, h = 0;
  EXPECT_EQ(ReadPng(dir / "i.png", w, h), px);

  EXPECT_FALSE(sdl::WritePixelsPng(px, 48, 47, (dir / "j.png").string(), &error));
  EXPECT_FALSE(sdl::WritePixelsPng(px, 48, 48, (dir / "missing" / "k.png").string(), &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  fs::remove_all(dir);
}

}  // namespace
