/*
 * Turns a colour into the Lab value a viewer would perceive and measures how far apart two such
 * values are. Seen decodes sRGB, applies the matrix for the chosen vision, then goes through XYZ
 * to Lab; DeltaE2000 takes two of its results. Both colours should be converted with the same
 * Vision, since the distance cannot tell which one was used. Nothing is kept between calls except
 * constant matrices.
 */
#pragma once

// Colours as players with each kind of colour vision see them: CIELAB (D65)
// of an sRGB colour after the simulations of deuteranopia, protanopia and
// tritanopia (Machado, Oliveira and Fernandes 2009, full severity, applied in
// linear sRGB), and the CIEDE2000 distance between two such colours.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/math.h"

namespace colour_vision {

using engine::Color;

struct Lab {
  // L runs from 0 for black to 100 for white; a and b are signed and close to 0 for greys.
  double L, a, b;
};

using Matrix = std::array<std::array<double, 3>, 3>;

// A new value also needs a case in Name and Simulation, whose defaults are tritanopia and the
// identity, and an entry in kVisions.
enum class Vision { kNormal, kDeuteranopia, kProtanopia, kTritanopia };

inline const char* Name(Vision v) {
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

inline const Matrix& Simulation(Vision v) {
  // Each row of the matrices sums to 1 within rounding, so greys come through practically
  // unchanged.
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

inline double Linear(double c) {
  // Expects a channel from 0 to 1; 0.5 becomes about 0.214.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIELAB (D65) of an sRGB colour as seen with `vision`.
inline Lab Seen(Color c, Vision vision) {
  const double lin[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
  double rgb[3];
  const Matrix& m = Simulation(vision);
  for (int i = 0; i < 3; ++i) {
    // Simulated channels can leave the range: pure blue under deuteranopia gives red -0.228, which
    // becomes 0.
    rgb[i] = std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
  }
  const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
  const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
  const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
  auto f = [](double t) {
    // The straight segment replaces the cube root near zero, where that is too steep. Black gives
    // 16/116 and thus L = 0.
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116;
  };
  // Dividing by the white point makes white 1 on all three axes, so L = 100 and a = b = 0.
  const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

inline double Deg(double rad) {
  return rad * 180 / std::numbers::pi;
}
inline double Rad(double deg) {
  return deg * std::numbers::pi / 180;
}

// CIEDE2000 colour difference (Sharma, Wu and Dalal 2005).
inline double DeltaE2000(Lab p, Lab q) {
  const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
  const double cm = (c1 + c2) / 2, cm7 = std::pow(cm, 7);
  // Stretches a for dull colours: g is 0.5 at zero chroma and nears 0 for vivid ones.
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
    // Takes the short way round the circle: from 350 to 10 degrees is -340, corrected to 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Rad(dh / 2));
  const double lm = (p.L + q.L) / 2, cpm = (c1p + c2p) / 2;
  // If either colour is grey its hue is 0, so the plain sum is the other one's hue.
  double hm = h1 + h2;
  if (c1p * c2p != 0) {
    if (std::fabs(h1 - h2) <= 180) {
      hm = (h1 + h2) / 2;
    } else {
      // The mean must lie on the shorter arc: 200 and 10 give (210 + 360) / 2 = 285, not 105.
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
  // Couples chroma and hue differences, mainly for blues, as dTheta peaks at a mean hue of 275.
  const double rt = -std::sin(Rad(2 * dTheta)) * rc;
  return std::sqrt((dL / sl) * (dL / sl) + (dC / sc) * (dC / sc) + (dH / sh) * (dH / sh) +
                   rt * (dC / sc) * (dH / sh));
}

inline constexpr Vision kVisions[] = {Vision::kNormal, Vision::kDeuteranopia, Vision::kProtanopia,
                                      Vision::kTritanopia};

}  // namespace colour_vision
