/*
 * Turns small vector pictures into pixel arrays and probes single pixels whose coverage can be
 * worked out by hand: shape areas, edge smoothing, blending, stretching and refused input. A
 * contact sheet is also written to a PNG and read back. The last test draws many awkward shapes in
 * both raster modes and requires identical arrays, so it proves agreement between the modes, while
 * the earlier tests prove the pixels themselves.
 */
#include "frontend/picture_raster.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/sdl/png_file.h"

namespace sdl {
namespace {

using engine::Picture;
using engine::Rgb;
using engine::Vec2;

// Comparing a whole pixel with this requires the colour channels to be zero as well as the alpha.
constexpr uint32_t kClear = 0;

// A picture of 1 x 1 world units rasterised at 20 x 20 pixels: one unit is 20
// pixels and pixel (px, py) has its centre at ((px + 0.5) / 20 - 0.5, 0.5 - (py + 0.5) / 20).
struct Raster {
  std::vector<uint32_t> pixels;
  int w = 20;
  int h = 20;
  // Row 0 is the top of the picture, while picture coordinates grow upwards. The index is not
  // checked, so a raster that was refused, and is therefore empty, must not be read.
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
};

Raster Draw(const Picture& p, int w = 20, int h = 20) {
  return {frontend::RasterizePicture(p, w, h), w, h};
}

Picture Unit() {
  Picture p;
  p.size = {1, 1};
  return p;
}

TEST(RasterizePictureTest, RectFillsItsPixelsExactlyAndNothingElse) {
  Picture p = Unit();
  // From x -0.25 to 0.25 and y 0 to 0.5: pixels 5..14 across, rows 0..9.
  p.Rect({0, 0.25f}, {0.5f, 0.5f}, Rgb(0x336699));
  const Raster r = Draw(p);
  ASSERT_EQ(r.pixels.size(), 400u);
  EXPECT_EQ(r.at(5, 0), frontend::PackPixel(0x33, 0x66, 0x99, 255));
  EXPECT_EQ(r.at(14, 9), frontend::PackPixel(0x33, 0x66, 0x99, 255));
  EXPECT_EQ(r.at(4, 5), kClear);
  EXPECT_EQ(r.at(15, 5), kClear);
  EXPECT_EQ(r.at(10, 10), kClear) << "y is up: the rect is in the top half";
}

TEST(RasterizePictureTest, EdgesThroughPixelsAreAntiAliased) {
  Picture p = Unit();
  // Left edge at x = -0.225: through the middle of pixel 5.
  p.Rect({0.1375f, 0}, {0.725f, 1}, Rgb(0xffffff));
  const Raster r = Draw(p);
  // Pixel 5 spans x from -0.25 to -0.2, so the edge at -0.225 covers half of it: 0.5 * 255 =
  // 127.5, with a little room for rounding.
  EXPECT_NEAR(frontend::PixelA(r.at(5, 10)), 128, 2);
  EXPECT_EQ(frontend::PixelA(r.at(6, 10)), 255);
  EXPECT_EQ(frontend::PixelA(r.at(4, 10)), 0);
  // Straight alpha: a half-covered white pixel is still white.
  EXPECT_EQ(frontend::PixelR(r.at(5, 10)), 255);
}

TEST(RasterizePictureTest, EachShapeCoversItsOwnArea) {
  struct Case {
    const char* name;
    Picture picture;
    Vec2 inside;   // pixel that must be covered
    Vec2 outside;  // pixel that must stay clear
  };
  // Lets each table row build its picture in place; the shape calls need a named picture to work
  // on.
  auto with = [](auto add) {
    Picture p = Unit();
    add(p);
    return p;
  };
  const Case cases[] = {
      {"circle",
       with([](Picture& p) {
         p.Circle({0, 0}, 0.3f, Rgb(0xff0000));
       }),
       {10, 10},
       {2, 2}},
      {"circle corner is clear",
       with([](Picture& p) {
         // The circle touches the middle of each side but not the corners: pixel (0, 0) has its
         // centre at (-0.475, 0.475), about 0.67 from the origin against a radius of 0.5.
         p.Circle({0, 0}, 0.5f, Rgb(0xff0000));
       }),
       {10, 1},
       {0, 0}},
      {"round rect corner is cut",
       with([](Picture& p) {
         // The corner arc is centred at (-0.1, 0.1). Pixel (0, 0) is about 0.53 away from it,
         // beyond the radius of 0.4.
         p.RoundRect({0, 0}, {1, 1}, 0.4f, Rgb(0xff0000));
       }),
       {10, 0},
       {0, 0}},
      {"ring has a hole",
       with([](Picture& p) {
         // The radius is the outer edge and the width goes inwards, so the band runs from 0.35 to
         // 0.45. Pixel (10, 2) covers y 0.35 to 0.4 and is filled completely; a band centred on
         // the radius would only begin at 0.4.
         p.Ring({0, 0}, 0.45f, 0.1f, Rgb(0xff0000));
       }),
       {10, 2},
       {10, 10}},
      {"line between its ends",
       with([](Picture& p) {
         // The line stops at its end points. Pixel (0, 10) is centred at x = -0.475, where a round
         // cap of half the width, 0.1, beyond the end at -0.4 would have covered it.
         p.Line({-0.4f, 0}, {0.4f, 0}, 0.2f, Rgb(0xff0000));
       }),
       {3, 10},
       {0, 10}},
      {"concave polygon leaves its notch clear",
       with([](Picture& p) {
         // An L: the top right quarter is not part of it.
         p.Polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}, {-0.5f, 0.5f}},
                   Rgb(0xff0000));
       }),
       {5, 5},
       {15, 5}},
      {"clockwise polygon fills too",
       with([](Picture& p) {
         p.Polygon({{-0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {0.3f, -0.3f}}, Rgb(0xff0000));
       }),
       {10, 10},
       {2, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Raster r = Draw(c.picture);
    EXPECT_EQ(r.at(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)),
              frontend::PackPixel(255, 0, 0, 255));
    // Only the alpha matters for the outside pixel; the inside one must match in every channel.
    EXPECT_EQ(frontend::PixelA(r.at(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y))),
              0);
  }
}

TEST(RasterizePictureTest, LaterShapesPaintOverEarlierOnesAndAlphaComposes) {
  Picture p = Unit();
  p.Rect({0, 0}, {1, 1}, Rgb(0x0000ff));
  p.Rect({0, 0}, {0.5f, 0.5f}, Rgb(0xff0000, 0.5f));
  const Raster r = Draw(p);
  EXPECT_EQ(r.at(0, 0), frontend::PackPixel(0, 0, 255, 255));
  const uint32_t mixed = r.at(10, 10);  // half red over blue
  // Half of 255 red over what is left of 255 blue gives 127.5 each. The ground is opaque, so the
  // result stays opaque too.
  EXPECT_NEAR(frontend::PixelR(mixed), 128, 1);
  EXPECT_NEAR(frontend::PixelB(mixed), 128, 1);
  EXPECT_EQ(frontend::PixelA(mixed), 255);
}

TEST(RasterizePictureTest, TranslucentShapeOverNothingKeepsItsColourAndAlpha) {
  Picture p = Unit();
  p.Circle({0, 0}, 0.4f, Rgb(0x20c040, 0.25f));
  p.Circle({0, 0}, 0.4f, Rgb(0x20c040, 0.25f));
  const uint32_t px = Draw(p).at(10, 10);
  EXPECT_EQ(frontend::PixelR(px), 0x20);
  EXPECT_EQ(frontend::PixelG(px), 0xc0);
  EXPECT_EQ(frontend::PixelB(px), 0x40);
  // Each layer lets 0.75 through, so two leave 0.5625 and the alpha becomes 0.4375 * 255, about
  // 112. The colour must come out unchanged because it is stored straight, not multiplied by that
  // alpha.
  EXPECT_NEAR(frontend::PixelA(px), std::lround(255 * (1 - 0.75 * 0.75)), 1);
}

TEST(RasterizePictureTest, NonSquarePixelsStretchThePicture) {
  Picture p;
  p.size = {2, 1};
  p.Circle({0, 0}, 0.5f, Rgb(0xffffff));  // an ellipse at 20 x 20 pixels: covers the whole height
  // A pixel is 0.1 units wide but 0.05 high, so the radius of 0.5 reaches 5 pixels sideways and 10
  // up or down. Pixel 7 is centred at x = -0.25, inside.
  const Raster r = Draw(p, 20, 20);
  EXPECT_EQ(frontend::PixelA(r.at(10, 1)), 255);
  EXPECT_EQ(frontend::PixelA(r.at(2, 10)), 0);  // x = -0.75 units: outside
  EXPECT_EQ(frontend::PixelA(r.at(7, 10)), 255);
}

TEST(RasterizePictureTest, RefusesUnusableSizesAndSkipsBrokenShapes) {
  Picture p = Unit();
  p.Rect({0, 0}, {1, 1}, Rgb(0xffffff));
  // Refusal is an empty array, not a picture of clear pixels, so callers can tell the two apart.
  EXPECT_TRUE(frontend::RasterizePicture(p, 0, 10).empty());
  EXPECT_TRUE(frontend::RasterizePicture(p, 10, -1).empty());
  EXPECT_TRUE(frontend::RasterizePicture(p, frontend::kMaxRasterSide + 1, 10).empty());
  Picture flat = p;
  flat.size = {0, 1};
  EXPECT_TRUE(frontend::RasterizePicture(flat, 10, 10).empty());

  // Unlike a bad size, a bad shape does not spoil the picture: it is passed over and the raster
  // still has all its 400 pixels. Coordinates of 1e30 also do not fit an int pixel index.
  Picture broken = Unit();
  broken.Circle({NAN, 0}, 0.5f, Rgb(0xff0000));
  broken.Polygon({{0, 0}, {1, 1}}, Rgb(0xff0000));              // too few points
  broken.Line({0, 0}, {0, 0}, 0.2f, Rgb(0xff0000));             // no length
  broken.Rect({1e30f, -1e30f}, {1e30f, 1e30f}, Rgb(0x00ff00));  // huge, far away
  broken.Ring({0, 0}, 0.4f, 0, Rgb(0xff0000));                  // no width
  const Raster r = Draw(broken);
  ASSERT_EQ(r.pixels.size(), 400u);
  for (uint32_t px : r.pixels) ASSERT_EQ(frontend::PixelR(px), 0);
}

TEST(PicturesSheetTest, WritesAPngWithACellPerName) {
  engine::Pictures pictures;
  Picture red = Unit();
  red.Rect({0, 0}, {1, 1}, Rgb(0xff0000));
  pictures.Add("red", red);
  // The process id keeps test processes running at the same time from writing the same file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("mw_sheet_" + std::to_string(getpid()) + ".png"))
          .string();
  // A name the library does not hold is no failure: the call succeeds, and the width check below
  // still expects room for two cells.
  ASSERT_TRUE(WritePicturesSheet({"red", "missing"}, pictures, path, 64));
  std::string error;
  SurfacePtr sheet = LoadPng(path, &error);
  ASSERT_TRUE(sheet) << error;
  // The first cell starts at (8, 8): its middle is the red picture.
  const auto* px = static_cast<const uint8_t*>(sheet->pixels) + 40 * sheet->pitch + 40 * 4;
  // The offset 40 is 8 + 64 / 2, the middle of the cell, at 4 bytes per pixel with red first.
  EXPECT_EQ(px[0], 255);
  EXPECT_EQ(px[1], 0);
  EXPECT_GE(sheet->w, 2 * 64);
  std::filesystem::remove(path);

  // An empty list of names and a path that cannot be written are both reported by the return
  // value.
  EXPECT_FALSE(WritePicturesSheet({}, pictures, path, 64));
  EXPECT_FALSE(WritePicturesSheet({"red"}, pictures, "/nonexistent-dir/x.png", 64));
}

// The shapes whose inside is filled without working out coverage, placed
// where rounding is hardest: fractional edges, thinner than the margin,
// reaching past the picture, turned inside out, translucent, over others.
TEST(RasterModeTest, FastAndExactAgreeBitForBit) {
  struct Case {
    const char* what;
    Picture picture;
  };
  std::vector<Case> cases;
  // Each builder draws into a fresh unit picture, which is copied into the case, so no shape leaks
  // from one case to the next.
  auto add = [&](const char* what, auto build) {
    Picture p = Unit();
    build(p);
    cases.push_back({what, p});
  };
  add("fractional rect", [](Picture& p) {
    p.Rect({0.013f, -0.021f}, {0.61f, 0.377f}, Rgb(0xff8800));
  });
  add("rect thinner than the margin", [](Picture& p) {
    p.Rect({0, 0}, {0.9f, 0.02f}, Rgb(0x00ff00));
  });
  add("rect past the edges", [](Picture& p) { p.Rect({0.3f, 0.2f}, {2.5f, 3.1f}, Rgb(0x0000ff)); });
  add("negative size", [](Picture& p) { p.Rect({0, 0}, {-0.5f, -0.4f}, Rgb(0x123456)); });
  add("translucent layers", [](Picture& p) {
    p.Rect({0, 0}, {1, 1}, Rgb(0x202020, 0.5f));
    p.RoundRect({0.05f, 0}, {0.7f, 0.55f}, 0.1f, Rgb(0xffffff, 0.3f));
    p.Rect({-0.1f, 0.1f}, {0.33f, 0.71f}, Rgb(0xff0000, 0.8f));
  });
  add("round rect, large radius", [](Picture& p) {
    p.RoundRect({0.01f, 0.02f}, {0.8f, 0.6f}, 0.29f, Rgb(0x44aa44));
  });
  add("round rect, radius past half", [](Picture& p) {
    p.RoundRect({0, 0}, {0.5f, 0.3f}, 2.0f, Rgb(0x44aaff));
  });
  add("round rect, no radius", [](Picture& p) {
    p.RoundRect({-0.2f, 0.1f}, {0.45f, 0.65f}, 0, Rgb(0xaa44ff));
  });
  add("many small rects", [](Picture& p) {
    for (int i = 0; i < 40; ++i) {
      // Steps of 0.023 are shorter than the widths from 0.031 up, so neighbours overlap and an
      // error in one edge shows in the next. Multiplying by 0x10101 puts one value in all three
      // channels; the largest, 39 * 5 = 195, fits a byte, so nothing carries over.
      p.Rect({-0.45f + i * 0.023f, 0.4f - i * 0.02f}, {0.031f + i * 0.001f, 0.05f},
             Rgb(0x10101 * static_cast<uint32_t>(i * 5)));
    }
  });
  add("convex polygon, fractional corners", [](Picture& p) {
    p.Polygon({{-0.41f, -0.33f}, {0.377f, -0.29f}, {0.12f, 0.451f}}, Rgb(0xff00ff));
  });
  add("concave polygon with a notch", [](Picture& p) {
    p.Polygon({{-0.45f, -0.45f}, {0.45f, -0.45f}, {0.45f, 0.45f}, {0.01f, -0.2f}, {-0.45f, 0.45f}},
              Rgb(0x00ffff));
  });
  add("self-crossing polygon, star", [](Picture& p) {
    p.Polygon({{0, 0.48f}, {0.28f, -0.4f}, {-0.46f, 0.15f}, {0.46f, 0.15f}, {-0.28f, -0.4f}},
              Rgb(0x8844ff, 0.7f));
  });
  add("polygon with a flat edge past the picture, turned the other way", [](Picture& p) {
    p.Polygon({{0.6f, -0.7f}, {-0.7f, -0.7f}, {-0.3f, 0.3f}, {0.7f, 0.2f}}, Rgb(0x448800));
  });
  add("circles, large, small, fractional and past the edges", [](Picture& p) {
    p.Circle({0.013f, -0.021f}, 0.377f, Rgb(0xffaa00));
    p.Circle({0.41f, 0.37f}, 0.31f, Rgb(0x2288ff, 0.6f));
    p.Circle({-0.2f, 0.3f}, 0.011f, Rgb(0xffffff));
    p.Circle({0, 0}, -0.05f, Rgb(0x00ff88));
  });
  add("thin polygon", [](Picture& p) {
    p.Polygon({{-0.4f, 0}, {0.4f, 0.01f}, {0.4f, 0.02f}}, Rgb(0xffffff));
  });
  add("polygons whose rows leave much of their box untouched", [](Picture& p) {
    // A diamond, a slanted sliver and a thin cross of two bars, with corners
    // off the pixel grid: each row's untouched ends are skipped.
    p.Polygon({{0.013f, 0.47f}, {0.46f, 0.007f}, {-0.011f, -0.43f}, {-0.449f, 0.021f}},
              Rgb(0xffcc00, 0.9f));
    p.Polygon({{-0.47f, -0.44f}, {0.43f, 0.41f}, {0.45f, 0.46f}, {-0.44f, -0.39f}}, Rgb(0x3355ff));
    p.Polygon({{-0.49f, 0.003f},
               {0.49f, -0.004f},
               {0.49f, 0.012f},
               {0.006f, 0.013f},
               {0.007f, 0.49f},
               {-0.008f, 0.49f},
               {-0.009f, 0.011f},
               {-0.49f, 0.01f}},
              Rgb(0xff3366, 0.6f));
  });
  add("rings, wide, thin and past the edges, over a circle", [](Picture& p) {
    p.Circle({-0.07f, 0.03f}, 0.29f, Rgb(0x336699, 0.8f));
    p.Ring({0.013f, -0.021f}, 0.433f, 0.21f, Rgb(0xffaa00));
    p.Ring({0.37f, 0.41f}, 0.3f, 0.013f, Rgb(0xffffff, 0.7f));
    p.Ring({-0.2f, -0.3f}, -0.12f, 0.5f, Rgb(0x00ff88));
  });
  add("polygon with two prongs and a gap between them", [](Picture& p) {
    p.Polygon({{-0.4f, -0.4f},
               {0.4f, -0.4f},
               {0.39f, 0.41f},
               {0.2f, 0.4f},
               {0.19f, -0.1f},
               {-0.18f, -0.1f},
               {-0.21f, 0.42f},
               {-0.4f, 0.4f}},
              Rgb(0x22cc88));
  });
  for (const Case& c : cases) {
    // The sizes change what a shape means in pixels. The rect 0.02 high is 1.28 rows at a height
    // of 64, 0.62 at 31 and about 19 at 944, so the same case goes from having no full row to
    // having a real inside. The narrow and wide sizes also stretch the shapes, and 1 x 1 puts
    // everything into one pixel.
    for (const auto& [w, h] : {std::pair{64, 64}, std::pair{97, 31}, std::pair{5, 300},
                               std::pair{1, 1}, std::pair{531, 944}}) {
      // Whole arrays are compared without tolerance, so a single differing bit in one channel of
      // one pixel fails the case.
      EXPECT_EQ(frontend::RasterizePicture(c.picture, w, h, frontend::RasterMode::Fast),
                frontend::RasterizePicture(c.picture, w, h, frontend::RasterMode::Exact))
          << c.what << " at " << w << " x " << h;
    }
  }
}

}  // namespace
}  // namespace sdl
