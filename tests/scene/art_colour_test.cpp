// The coloured theme's food colours stay apart for every player: pairwise
// CIEDE2000 distances, in normal vision and in simulated deuteranopia,
// protanopia and tritanopia (Machado, Oliveira and Fernandes 2009, full
// severity, applied in linear sRGB). The checker is itself checked against
// published CIEDE2000 values and against colours it must reject.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "colour_vision.h"
#include "scene/art/art.h"

namespace {

using engine::Color;

using namespace colour_vision;

struct Closest {
  double distance = 1e9;
  int a = -1, b = -1;
};

Closest ClosestPair(const std::vector<Color>& palette, Vision vision) {
  Closest best;
  for (size_t i = 0; i < palette.size(); ++i) {
    for (size_t j = i + 1; j < palette.size(); ++j) {
      const double d = DeltaE2000(Seen(palette[i], vision), Seen(palette[j], vision));
      if (d < best.distance) best = {d, static_cast<int>(i), static_cast<int>(j)};
    }
  }
  return best;
}

// Far enough apart to tell at a glance on neighbouring cells.
constexpr double kMinDistance = 15.0;

std::vector<Color> FoodColours() {
  const std::array<Color, 11> all = art::ExpertColours();
  return {all.begin(), all.begin() + 10};
}

TEST(ExpertColoursTest, TenOpaqueFoodColoursAndAWhiteNeutralSlot) {
  const std::array<Color, 11> all = art::ExpertColours();
  EXPECT_EQ(all[10], (Color{1, 1, 1, 1}));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(all[i].a, 1.0f) << i;
    EXPECT_NE(all[i], all[10]) << "food colour " << i << " is the neutral white";
  }
}

TEST(ExpertColoursTest, FoodColoursStayApartForEveryKindOfVision) {
  const std::vector<Color> palette = FoodColours();
  for (Vision v : kVisions) {
    const Closest c = ClosestPair(palette, v);
    EXPECT_GE(c.distance, kMinDistance)
        << Name(v) << ": colours " << c.a << " and " << c.b << " are " << c.distance << " apart";
  }
}

TEST(ExpertColoursTest, FoodColoursAreNeitherBlackNorWhite) {
  // The tinted pieces are shaded greys: a colour near black would hide the
  // shading and one near white would look untinted.
  for (const Color& c : FoodColours()) {
    const Lab lab = Seen(c, Vision::kNormal);
    EXPECT_GT(lab.L, 12.0);
    EXPECT_GT(DeltaE2000(lab, Seen({1, 1, 1, 1}, Vision::kNormal)), 12.0);
  }
}

TEST(ColourCheckerTest, MatchesPublishedCiede2000Values) {
  const struct {
    Lab p, q;
    double want;
  } cases[] = {
      {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
      {{50.0, 3.1571, -77.2803}, {50.0, 0.0, -82.7485}, 2.8615},
      {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{50.0, -0.001, 2.49}, {50.0, 0.0011, -2.49}, 4.7461},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(DeltaE2000(c.p, c.q), c.want, 1e-4);
    EXPECT_NEAR(DeltaE2000(c.q, c.p), c.want, 1e-4);
  }
}

TEST(ColourCheckerTest, RejectsColoursThatColourBlindPlayersConfuse) {
  // Red and green: far apart in normal vision, nearly equal with deuteranopia.
  const Color red = engine::Rgb(0xFF0000), green = engine::Rgb(0x00A000);
  EXPECT_GT(DeltaE2000(Seen(red, Vision::kNormal), Seen(green, Vision::kNormal)), 50);
  EXPECT_LT(DeltaE2000(Seen(red, Vision::kDeuteranopia), Seen(green, Vision::kDeuteranopia)),
            kMinDistance);
  // An evenly spaced hue wheel at one lightness fails under every deficiency.
  std::vector<Color> wheel;
  for (unsigned rgb : {0xF20C0Cu, 0xF2960Cu, 0xC4F20Cu, 0x3AF20Cu, 0x0CF268u, 0x0CF2F2u, 0x0C68F2u,
                       0x3A0CF2u, 0xC40CF2u, 0xF20C96u}) {
    wheel.push_back(engine::Rgb(rgb));
  }
  for (Vision v : {Vision::kDeuteranopia, Vision::kProtanopia, Vision::kTritanopia}) {
    EXPECT_LT(ClosestPair(wheel, v).distance, kMinDistance) << Name(v);
  }
}

}  // namespace
