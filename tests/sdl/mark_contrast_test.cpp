// The marks of play (the grace warning, the crash mark, the countdown numbers
// and the classic theme's score and timer icons) are told by more than colour:
// drawn over what they stand on, a good share of each mark differs from it in
// lightness alone, and, for every kind of colour vision, clearly in colour as
// well. The warning and the crash mark also differ in shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour_vision.h"
#include "common/teme.h"
#include "frontend/picture_raster.h"
#include "scene/art/art.h"

namespace {

using namespace colour_vision;

constexpr int kPx = 96;

struct Raster {
  std::vector<uint32_t> px;
};

Raster Draw(const engine::Pictures& pictures, const std::string& name) {
  const engine::Picture* p = pictures.Get(name);
  if (!p) return {};
  return {frontend::RasterizePicture(*p, kPx, kPx)};
}

Color At(uint32_t p) {
  return {frontend::PixelR(p) / 255.0f, frontend::PixelG(p) / 255.0f, frontend::PixelB(p) / 255.0f,
          frontend::PixelA(p) / 255.0f};
}

// The mean colour of the middle half of a picture, composited over black.
Color Middle(const Raster& r) {
  double sum[3] = {0, 0, 0};
  int n = 0;
  for (int y = kPx / 4; y < 3 * kPx / 4; ++y) {
    for (int x = kPx / 4; x < 3 * kPx / 4; ++x) {
      const Color c = At(r.px[static_cast<size_t>(y * kPx + x)]);
      sum[0] += c.r * c.a;
      sum[1] += c.g * c.a;
      sum[2] += c.b * c.a;
      ++n;
    }
  }
  return {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n),
          static_cast<float>(sum[2] / n), 1};
}

struct Cue {
  double lightness = 0;  // share of the mark at least 10 L* from its ground
  double colour = 1;     // least share, over the visions, at least 15 CIEDE2000 from it
};

Cue Measure(const Raster& mark, Color ground) {
  Cue cue;
  int covered = 0, light = 0;
  int distinct[4] = {0, 0, 0, 0};
  for (uint32_t p : mark.px) {
    const Color c = At(p);
    if (c.a < 0.5f) continue;
    ++covered;
    const Color over{c.r * c.a + ground.r * (1 - c.a), c.g * c.a + ground.g * (1 - c.a),
                     c.b * c.a + ground.b * (1 - c.a), 1};
    if (std::fabs(Seen(over, Vision::kNormal).L - Seen(ground, Vision::kNormal).L) >= 10) ++light;
    for (int v = 0; v < 4; ++v) {
      if (DeltaE2000(Seen(over, kVisions[v]), Seen(ground, kVisions[v])) >= 15) ++distinct[v];
    }
  }
  if (covered == 0) return {0, 0};
  cue.lightness = static_cast<double>(light) / covered;
  for (int v = 0; v < 4; ++v)
    cue.colour = std::min(cue.colour, static_cast<double>(distinct[v]) / covered);
  return cue;
}

class MarkContrastTest : public ::testing::Test {
 protected:
  void SetUp() override { art::RegisterAll(pictures); }
  engine::Pictures pictures;
};

TEST_F(MarkContrastTest, EveryMarkShowsByLightnessAndForEveryVision) {
  struct Case {
    std::string mark, ground;
  };
  std::vector<Case> cases;
  for (int t = 0; t < tema::kBrojTema; ++t) {
    const std::string board = tema::Slika(t, "board");
    cases.push_back({tema::Slika(t, "warn"), board});
    cases.push_back({tema::Slika(t, "crash"), board});
    for (int n = 1; n <= 3; ++n)
      cases.push_back(
          {tema::Slika(t, "countdown/" + std::to_string(n)), tema::Slika(t, "countdown")});
  }
  cases.push_back(
      {tema::Slika(tema::kKlasicna, "icon/score"), tema::Slika(tema::kKlasicna, "background")});
  cases.push_back(
      {tema::Slika(tema::kKlasicna, "icon/timer"), tema::Slika(tema::kKlasicna, "background")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark + " on " + c.ground);
    const Raster mark = Draw(pictures, c.mark), ground = Draw(pictures, c.ground);
    ASSERT_FALSE(mark.px.empty());
    ASSERT_FALSE(ground.px.empty());
    const Cue cue = Measure(mark, Middle(ground));
    EXPECT_GE(cue.lightness, 0.3);
    EXPECT_GE(cue.colour, 0.3);
  }
}

// Where the two marks would stand on the same head, their outlines differ:
// at most half of what either covers is covered by both.
TEST_F(MarkContrastTest, TheWarningAndTheCrashMarkDifferInShape) {
  for (int t = 0; t < tema::kBrojTema; ++t) {
    SCOPED_TRACE(t);
    const Raster warn = Draw(pictures, tema::Slika(t, "warn"));
    const Raster crash = Draw(pictures, tema::Slika(t, "crash"));
    ASSERT_EQ(warn.px.size(), crash.px.size());
    int both = 0, either = 0;
    for (size_t i = 0; i < warn.px.size(); ++i) {
      const bool w = frontend::PixelA(warn.px[i]) >= 128, c = frontend::PixelA(crash.px[i]) >= 128;
      both += w && c;
      either += w || c;
    }
    ASSERT_GT(either, 0);
    EXPECT_LE(static_cast<double>(both) / either, 0.5);
  }
}

// The measure itself refuses a mark that is told by hue alone: a red disc on
// a green of the same lightness, which players with deuteranopia or
// protanopia barely tell apart.
TEST(MarkCueTest, RefusesAMarkToldByHueAlone) {
  engine::Picture disc;
  disc.size = {1, 1};
  disc.Circle({0, 0}, 0.4f, engine::Rgb(0xC0504D));
  const Raster mark{frontend::RasterizePicture(disc, kPx, kPx)};
  const Cue same = Measure(mark, engine::Rgb(0x627D36));
  EXPECT_LT(same.lightness, 0.3);
  EXPECT_LT(same.colour, 0.3);
  // The same disc on a dark ground shows by lightness.
  EXPECT_GE(Measure(mark, engine::Rgb(0x101010)).lightness, 0.9);
}

}  // namespace
