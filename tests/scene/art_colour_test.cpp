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

#include "scene/art/art.h"

namespace {

using engine::Color;

struct Lab {
  double L, a, b;
};

using Matrix = std::array<std::array<double, 3>, 3>;

enum class Vision { kNormal, kDeuteranopia, kProtanopia, kTritanopia };

const char* Name(Vision v) {
  switch (v) {
    case Vision::kNormal:
      return "normal";
    case Vision::kDeuteranopia:
      return "deuteranopia";
    case Vision::kProtanopia:
      return "protanopia";
    default:
      return "tritanopia";
  }
}

const Matrix& Simulation(Vision v) {
  static const Matrix kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  static const Matrix kDeutan{{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
  static const Matrix kProtan{{{0.152286, 1.052583, -0.204868},
                               {0.114503, 0.786281, 0.099216},
                               {-0.003882, -0.048116, 1.051998}}};
  static const Matrix kTritan{{{1.255528, -0.076749, -0.178779},
                               {-0.078411, 0.930809, 0.147602},
                               {0.004733, 0.691367, 0.303900}}};
  switch (v) {
    case Vision::kDeuteranopia:
      return kDeutan;
    case Vision::kProtanopia:
      return kProtan;
    case Vision::kTritanopia:
      return kTritan;
    default:
      return kIdentity;
  }
}

double Linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIELAB (D65) of an sRGB colour as seen with `vision`.
Lab Seen(Color c, Vision vision) {
  const double lin[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
  double rgb[3];
  const Matrix& m = Simulation(vision);
  for (int i = 0; i < 3; ++i) {
    rgb[i] = std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
  }
  const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
  const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
  const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
  auto f = [](double t) {
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116;
  };
  const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Deg(double rad) {
  return rad * 180 / std::numbers::pi;
}
double Rad(double deg) {
  return deg * std::numbers::pi / 180;
}

// CIEDE2000 colour difference (Sharma, Wu and Dalal 2005).
double DeltaE2000(Lab p, Lab q) {
  const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
  const double cm = (c1 + c2) / 2, cm7 = std::pow(cm, 7);
  const double g = 0.5 * (1 - std::sqrt(cm7 / (cm7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
  auto hue = [](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = Deg(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  const double dL = q.L - p.L, dC = c2p - c1p;
  double dh = 0;
  if (c1p * c2p != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Rad(dh / 2));
  const double lm = (p.L + q.L) / 2, cpm = (c1p + c2p) / 2;
  double hm = h1 + h2;
  if (c1p * c2p != 0) {
    if (std::fabs(h1 - h2) <= 180) {
      hm = (h1 + h2) / 2;
    } else {
      hm = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
  }
  const double t = 1 - 0.17 * std::cos(Rad(hm - 30)) + 0.24 * std::cos(Rad(2 * hm)) +
                   0.32 * std::cos(Rad(3 * hm + 6)) - 0.20 * std::cos(Rad(4 * hm - 63));
  const double dTheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
  const double cpm7 = std::pow(cpm, 7);
  const double rc = 2 * std::sqrt(cpm7 / (cpm7 + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * (lm - 50) * (lm - 50) / std::sqrt(20 + (lm - 50) * (lm - 50));
  const double sc = 1 + 0.045 * cpm, sh = 1 + 0.015 * cpm * t;
  const double rt = -std::sin(Rad(2 * dTheta)) * rc;
  return std::sqrt((dL / sl) * (dL / sl) + (dC / sc) * (dC / sc) + (dH / sh) * (dH / sh) +
                   rt * (dC / sc) * (dH / sh));
}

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
constexpr Vision kVisions[] = {Vision::kNormal, Vision::kDeuteranopia, Vision::kProtanopia,
                               Vision::kTritanopia};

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
