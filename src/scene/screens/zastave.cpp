/*
 * Draws simplified national flags from rectangles, lines, circles and polygons, and registers them
 * as pictures under numbered names. The origin is the middle of the flag and y grows upwards, so x
 * runs from -0.75 to 0.75 and y from -0.5 to 0.5, with the hoist on the left. Later shapes cover
 * earlier ones, so the order of calls inside a flag matters. Registruj pairs a flag number with
 * the function that draws it and puts the shared dark edge on the result.
 */
#include "scene/screens/zastave.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace art::zastave {

namespace {

using engine::Picture;
using engine::Rgb;
using engine::Vec2;

constexpr float W = kVelicina.x, H = kVelicina.y;

// Stripes across (top first) or along (left first), of equal width unless weights are given.
void Vodoravne(Picture& p, const std::vector<unsigned>& boje, std::vector<float> udeli = {}) {
  // Without weights the colours count 1 apiece. Given weights need one entry per colour, because
  // udeli[i] is read for each index of boje.
  if (udeli.empty()) udeli.assign(boje.size(), 1);
  float ukupno = 0;
  for (float u : udeli) ukupno += u;
  float y = H / 2;
  for (size_t i = 0; i < boje.size(); ++i) {
    // With weights {1, 2, 1} the total is 4, so the stripes are 0.25, 0.5 and 0.25 high and their
    // centres lie at 0.375, 0 and -0.375.
    const float h = H * udeli[i] / ukupno;
    // The extra 0.002 pushes a stripe 0.001 past both of its edges, so that no hairline shows
    // between neighbours after rounding. The next stripe paints over the overlap.
    p.Rect({0, y - h / 2}, {W, h + 0.002f}, Rgb(boje[i]));
    y -= h;
  }
}

// Three colours give w = 0.5 and centres at -0.5, 0 and 0.5. The widths are equal here; there are
// no weights, unlike in Vodoravne.
void Uspravne(Picture& p, const std::vector<unsigned>& boje) {
  const float w = W / static_cast<float>(boje.size());
  for (size_t i = 0; i < boje.size(); ++i) {
    p.Rect({-W / 2 + w * (static_cast<float>(i) + 0.5f), 0}, {w + 0.002f, H}, Rgb(boje[i]));
  }
}

// A five-pointed star of outer radius r, turned by `ugao` radians.
void Zvezda(Picture& p, Vec2 c, float r, unsigned boja, float ugao = 0) {
  std::vector<Vec2> t;
  // Ten corners, 36 degrees apart, alternate between the tips and the notches at 0.4 of the
  // radius. The first tip is at 90 degrees, so ugao = 0 gives a star standing upright.
  for (int i = 0; i < 10; ++i) {
    const float a =
        ugao + static_cast<float>(M_PI) / 2 + static_cast<float>(i) * static_cast<float>(M_PI) / 5;
    const float rr = i % 2 == 0 ? r : r * 0.4f;
    t.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
  }
  p.Polygon(t, Rgb(boja));
}

// A Nordic cross with its upright towards the hoist.
void NordijskiKrst(Picture& p, unsigned boja, float debljina) {
  p.Rect({0, 0}, {W, debljina}, Rgb(boja));
  // The upright is centred half a flag height from the hoist, at x = -0.75 + 0.5 = -0.25. Both
  // bars have the same thickness.
  p.Rect({-W / 2 + H * 0.5f, 0}, {debljina, H}, Rgb(boja));
}

// The crescent is a full disc with a smaller one painted over it, not a cut-out, so pozadina must
// be the colour already lying behind it. The cover is shifted right by 0.28 r and reaches 1.08 r,
// past the disc's edge, which leaves the horns open to the right and 0.48 r of body on the left.
void Polumesec(Picture& p, Vec2 c, float r, unsigned boja, unsigned pozadina) {
  p.Circle(c, r, Rgb(boja));
  p.Circle({c.x + r * 0.28f, c.y}, r * 0.8f, Rgb(pozadina));
}

// An empty picture with the flag's size set. The flag functions start from it so that their
// coordinates share one frame.
Picture Nova() {
  Picture p;
  p.size = kVelicina;
  return p;
}

Picture Engleska() {
  Picture p = Nova();
  p.Rect({0, 0}, kVelicina, Rgb(0x012169));
  const Vec2 a{-W / 2, H / 2}, b{W / 2, -H / 2}, c{-W / 2, -H / 2}, d{W / 2, H / 2};
  // Back to front: white diagonals, thinner red ones, then the white upright cross and the red one
  // inside it. The white cross has to come after the red diagonals, as it hides them where they
  // meet in the middle.
  p.Line(a, b, 0.2f, Rgb(0xFFFFFF));
  p.Line(c, d, 0.2f, Rgb(0xFFFFFF));
  p.Line(a, b, 0.07f, Rgb(0xC8102E));
  p.Line(c, d, 0.07f, Rgb(0xC8102E));
  p.Rect({0, 0}, {W, 0.3f}, Rgb(0xFFFFFF));
  p.Rect({0, 0}, {0.3f, H}, Rgb(0xFFFFFF));
  p.Rect({0, 0}, {W, 0.18f}, Rgb(0xC8102E));
  p.Rect({0, 0}, {0.18f, H}, Rgb(0xC8102E));
  return p;
}

Picture Brazil() {
  Picture p = Nova();
  p.Rect({0, 0}, kVelicina, Rgb(0x009B3A));
  // The rhombus keeps 0.12 clear of the left and right edges and 0.09 of the top and bottom.
  p.Polygon({{-W / 2 + 0.12f, 0}, {0, H / 2 - 0.09f}, {W / 2 - 0.12f, 0}, {0, -H / 2 + 0.09f}},
            Rgb(0xFEDF00));
  p.Circle({0, 0}, 0.25f, Rgb(0x002776));
  p.Line({-0.24f, 0.04f}, {0.24f, -0.04f}, 0.04f, Rgb(0xFFFFFF));
  return p;
}

Picture Arapska() {
  Picture p = Nova();
  p.Rect({0, 0}, kVelicina, Rgb(0x006C35));
  const engine::Color bela = Rgb(0xFFFFFF);
  // A line of flowing script: a baseline read right to left, tall strokes
  // rising from it, bowls sitting on it, a swash under it and dots over it,
  // all in a pen's thin line.
  constexpr float osnova = 0.1f, pero = 0.032f;
  p.Line({-0.46f, osnova}, {0.46f, osnova}, pero, bela);
  // Pairs of x and height above the baseline. The strokes end 0.025 further right than they start,
  // which gives them a slight lean.
  const float uspravne[][2] = {{0.42f, 0.3f},  {0.3f, 0.36f},  {0.2f, 0.26f},  {0.02f, 0.38f},
                               {-0.06f, 0.3f}, {-0.2f, 0.34f}, {-0.34f, 0.28f}};
  for (const auto& [x, visina] : uspravne) {
    p.Line({x, osnova}, {x + 0.025f, osnova + visina}, pero, bela);
  }
  // The centre is raised by the ring's own radius, so the bowl rests on the baseline.
  for (const float x : {0.36f, 0.11f, -0.13f, -0.41f}) {
    p.Ring({x, osnova + 0.055f}, 0.055f, pero, bela);
  }
  p.Line({0.46f, osnova}, {0.5f, osnova - 0.07f}, pero, bela);
  p.Line({-0.28f, osnova - 0.06f}, {0.26f, osnova - 0.06f}, pero * 0.8f, bela);
  p.Line({-0.28f, osnova - 0.06f}, {-0.36f, osnova}, pero * 0.8f, bela);
  for (const Vec2 tacka : {Vec2{0.25f, 0.44f}, Vec2{-0.12f, 0.47f}, Vec2{-0.27f, 0.43f}}) {
    p.Circle(tacka, 0.022f, bela);
  }
  // The sword beneath: its blade narrowing to the point towards the hoist,
  // the guard and the grip towards the fly.
  constexpr float mac = -0.25f;
  p.Polygon(
      {{-0.52f, mac + 0.005f}, {0.3f, mac + 0.03f}, {0.3f, mac - 0.03f}, {-0.44f, mac - 0.02f}},
      bela);
  p.RoundRect({0.32f, mac}, {0.035f, 0.16f}, 0.015f, bela);
  p.Line({0.34f, mac}, {0.46f, mac - 0.01f}, 0.04f, bela);
  p.Circle({0.48f, mac - 0.012f}, 0.028f, bela);
  return p;
}

Picture Turska() {
  Picture p = Nova();
  p.Rect({0, 0}, kVelicina, Rgb(0xE30A17));
  Polumesec(p, {-0.2f, 0}, 0.28f, 0xFFFFFF, 0xE30A17);
  // A turn of -90 degrees moves the first tip from straight up to the right.
  Zvezda(p, {0.22f, 0}, 0.13f, 0xFFFFFF, -static_cast<float>(M_PI) / 2);
  return p;
}

Picture Malezija() {
  Picture p = Nova();
  std::vector<unsigned> pruge;
  // Even stripes are red and odd ones white, so the 14 stripes begin with red at the top and end
  // with white.
  for (int i = 0; i < 14; ++i) pruge.push_back(i % 2 == 0 ? 0xCC0001 : 0xFFFFFF);
  Vodoravne(p, pruge);
  // The canton is the upper left quarter, 0.75 wide, and covers the top seven stripes. Its extra
  // 0.002 hides the seam at the edge of the eighth.
  p.Rect({-W / 4, H / 4}, {W / 2, H / 2 + 0.002f}, Rgb(0x010066));
  // The crescent's cover takes the canton's blue, not a stripe colour, because it lies wholly on
  // the canton.
  Polumesec(p, {-W / 4 - 0.1f, H / 4}, 0.17f, 0xFFCC00, 0x010066);
  Zvezda(p, {-W / 4 + 0.17f, H / 4}, 0.11f, 0xFFCC00);
  return p;
}

Picture Srbija() {
  Picture p = Nova();
  Vodoravne(p, {0xC6363C, 0x0C4076, 0xFFFFFF});
  // The shield has the red of the top stripe and merges with it above y = 0.167. Its outline shows
  // against the blue stripe, which it does not leave, as its foot is at -0.16.
  p.RoundRect({-0.32f, 0.04f}, {0.3f, 0.4f}, 0.08f, Rgb(0xC6363C));
  p.Line({-0.32f, 0.2f}, {-0.32f, -0.12f}, 0.05f, Rgb(0xFFFFFF));
  p.Line({-0.44f, 0.06f}, {-0.2f, 0.06f}, 0.05f, Rgb(0xFFFFFF));
  p.Rect({-0.32f, 0.29f}, {0.2f, 0.08f}, Rgb(0xEDB92E));
  return p;
}

Picture Hrvatska() {
  Picture p = Nova();
  Vodoravne(p, {0xFF0000, 0xFFFFFF, 0x171796});
  // The chequered shield.
  const float k = 0.08f;
  p.Rect({0, -0.02f}, {5 * k + 0.03f, 5 * k + 0.03f}, Rgb(0xFFFFFF));
  for (int r = 0; r < 5; ++r) {
    for (int s = 0; s < 5; ++s) {
      // The white is the square drawn before; just the 13 fields with an even r + s are painted
      // red, which makes the four corners red.
      if ((r + s) % 2 != 0) continue;
      p.Rect({(static_cast<float>(s) - 2) * k, 0.18f - static_cast<float>(r) * k - 0.02f}, {k, k},
             Rgb(0xFF0000));
    }
  }
  return p;
}

Picture Grcka() {
  Picture p = Nova();
  std::vector<unsigned> pruge;
  for (int i = 0; i < 9; ++i) pruge.push_back(i % 2 == 0 ? 0x0D5EAF : 0xFFFFFF);
  Vodoravne(p, pruge);
  // Five of the nine stripes high, so the canton ends exactly on a stripe's edge, and the cross's
  // arms are one stripe thick.
  const float kanton = H * 5 / 9;
  p.Rect({-W / 2 + kanton / 2, H / 2 - kanton / 2}, {kanton, kanton}, Rgb(0x0D5EAF));
  p.Rect({-W / 2 + kanton / 2, H / 2 - kanton / 2}, {kanton, H / 9}, Rgb(0xFFFFFF));
  p.Rect({-W / 2 + kanton / 2, H / 2 - kanton / 2}, {H / 9, kanton}, Rgb(0xFFFFFF));
  return p;
}

Picture Ceska() {
  Picture p = Nova();
  Vodoravne(p, {0xFFFFFF, 0xD7141A});
  // The wedge's tip is at -0.75 + 0.75 * 0.9 = -0.075, a little short of the middle.
  p.Polygon({{-W / 2, H / 2}, {-W / 2 + W / 2 * 0.9f, 0}, {-W / 2, -H / 2}}, Rgb(0x11457E));
  return p;
}

Picture Kina() {
  Picture p = Nova();
  p.Rect({0, 0}, kVelicina, Rgb(0xEE1C25));
  Zvezda(p, {-0.5f, 0.25f}, 0.15f, 0xFFFF00);
  const Vec2 male[] = {{-0.25f, 0.4f}, {-0.16f, 0.3f}, {-0.16f, 0.16f}, {-0.25f, 0.07f}};
  for (Vec2 m : male) Zvezda(p, m, 0.05f, 0xFFFF00, 0.3f);
  return p;
}

Picture Japan() {
  Picture p = Nova();
  p.Rect({0, 0}, kVelicina, Rgb(0xFFFFFF));
  p.Circle({0, 0}, 0.3f, Rgb(0xBC002D));
  return p;
}

Picture Norveska() {
  Picture p = Nova();
  p.Rect({0, 0}, kVelicina, Rgb(0xBA0C2F));
  // The blue cross is half as thick as the white one and lies on it, leaving a white border of
  // 0.06 on either side. Swapping the two calls would hide the blue.
  NordijskiKrst(p, 0xFFFFFF, 0.24f);
  NordijskiKrst(p, 0x00205B, 0.12f);
  return p;
}

Picture Koreja() {
  Picture p = Nova();
  p.Rect({0, 0}, kVelicina, Rgb(0xFFFFFF));
  // The taeguk: red above, blue below, with the two small swirls.
  p.Circle({0, 0}, 0.25f, Rgb(0x003478));
  std::vector<Vec2> gore;
  // 25 points along half a circle, from -0.5 to pi - 0.5 radians. The polygon closes with a
  // straight line through the centre, which tilts the dividing line down to the right.
  for (int i = 0; i <= 24; ++i) {
    const float a = static_cast<float>(i) * static_cast<float>(M_PI) / 24 - 0.5f;
    gore.push_back({0.25f * std::cos(a), 0.25f * std::sin(a)});
  }
  p.Polygon(gore, Rgb(0xCD2E3A));
  // Two discs of half the radius are centred on that dividing line, on opposite sides of the
  // middle. They turn the straight border into the S curve, so they must follow the red half.
  const float ca = std::cos(-0.5f) * 0.125f, sa = std::sin(-0.5f) * 0.125f;
  p.Circle({ca, sa}, 0.125f, Rgb(0xCD2E3A));
  p.Circle({-ca, -sa}, 0.125f, Rgb(0x003478));
  // Four trigrams in the corners, along the diagonals.
  const Vec2 uglovi[] = {{-0.5f, 0.3f}, {0.5f, -0.3f}, {0.5f, 0.3f}, {-0.5f, -0.3f}};
  for (int u = 0; u < 4; ++u) {
    const Vec2 c = uglovi[u];
    // The corners are listed in diagonal pairs: the first two lie on the falling diagonal, the
    // last two on the rising one. 0.54 radians is the slope from the middle to a corner, atan(0.3
    // / 0.5).
    const float nagib = (u < 2 ? -1.0f : 1.0f) * 0.54f;
    const Vec2 smer{std::cos(nagib), std::sin(nagib)};
    const Vec2 popreko{-smer.y, smer.x};
    // Three bars stand 0.06 apart along the diagonal, and each is 0.2 long across it.
    for (int i = -1; i <= 1; ++i) {
      const Vec2 s{c.x + smer.x * 0.06f * static_cast<float>(i),
                   c.y + smer.y * 0.06f * static_cast<float>(i)};
      p.Line({s.x - popreko.x * 0.1f, s.y - popreko.y * 0.1f},
             {s.x + popreko.x * 0.1f, s.y + popreko.y * 0.1f}, 0.035f, Rgb(0x000000));
    }
  }
  return p;
}

Picture Vijetnam() {
  Picture p = Nova();
  p.Rect({0, 0}, kVelicina, Rgb(0xDA251D));
  Zvezda(p, {0, 0}, 0.3f, 0xFFFF00);
  return p;
}

Picture Trake(bool vodoravne, const std::vector<unsigned>& boje, std::vector<float> udeli = {}) {
  Picture p = Nova();
  if (vodoravne) {
    // The weights count for stripes across only; Uspravne takes none, so udeli has no effect when
    // vodoravne is false.
    Vodoravne(p, boje, std::move(udeli));
  } else {
    Uspravne(p, boje);
  }
  return p;
}

Picture Krst(unsigned polje, unsigned krst) {
  Picture p = Nova();
  p.Rect({0, 0}, kVelicina, Rgb(polje));
  NordijskiKrst(p, krst, 0.16f);
  return p;
}

// A thin dark edge, so that white flags stand out from the card.
Picture Ivica(Picture p) {
  // The strips are moved inwards by half their width to stay within the flag's bounds. They run
  // the full length of their sides and so overlap in the corners. Taking the picture by value lets
  // the edge go on top of the finished flag.
  const float d = 0.02f;
  for (Vec2 c : {Vec2{0, H / 2 - d / 2}, Vec2{0, -H / 2 + d / 2}})
    p.Rect(c, {W, d}, Rgb(0x000000, 0.25f));
  for (Vec2 c : {Vec2{W / 2 - d / 2, 0}, Vec2{-W / 2 + d / 2, 0}})
    p.Rect(c, {d, H}, Rgb(0x000000, 0.25f));
  return p;
}

}  // namespace

// The position in the table is the flag's number and must follow the order of the languages. The
// size is fixed at 27, so dropping an entry would still compile but leave an empty function at the
// end, which throws when it is called.
void Registruj(engine::Pictures& pictures) {
  // Each flag is drawn when its picture is first asked for.
  const std::function<Picture()> zastave[27] = {
      [] { return Engleska(); },
      [] {
        return Trake(false, {0x002395, 0xFFFFFF, 0xED2939});
      },
      [] {
        return Trake(true, {0xAA151B, 0xF1BF00, 0xAA151B}, {1, 2, 1});
      },
      [] {
        return Trake(true, {0xFFFFFF, 0x0039A6, 0xD52B1E});
      },
      [] { return Brazil(); },
      [] {
        return Trake(true, {0x000000, 0xDD0000, 0xFFCE00});
      },
      [] { return Arapska(); },
      [] {
        return Trake(true, {0xAE1C28, 0xFFFFFF, 0x21468B});
      },
      [] { return Turska(); },
      [] { return Krst(0xC8102E, 0xFFFFFF); },
      [] {
        return Trake(false, {0x009246, 0xFFFFFF, 0xCE2B37});
      },
      [] { return Vijetnam(); },
      [] { return Malezija(); },
      [] {
        return Trake(true, {0xCE1126, 0xFFFFFF});
      },
      [] {
        return Trake(true, {0xA51931, 0xF4F5F8, 0x2D2A4A, 0xF4F5F8, 0xA51931}, {1, 1, 2, 1, 1});
      },
      [] {
        return Trake(true, {0xFFFFFF, 0xDC143C});
      },
      [] { return Srbija(); },
      [] { return Hrvatska(); },
      [] { return Grcka(); },
      [] { return Ceska(); },
      [] {
        return Trake(true, {0xCD2A3E, 0xFFFFFF, 0x436F4D});
      },
      [] { return Kina(); },
      [] { return Japan(); },
      [] { return Norveska(); },
      [] { return Krst(0x006AA7, 0xFECC00); },
      [] {
        return Trake(false, {0x002B7F, 0xFCD116, 0xCE1126});
      },
      [] { return Koreja(); },
  };
  for (int k = 0; k < 27; ++k) {
    // The drawing function is copied into the lambda, because the table is a local and is gone by
    // the time a flag is asked for.
    pictures.Add("ui/zastava/" + std::to_string(k), [make = zastave[k]] { return Ivica(make()); });
  }
  // The marker is added as a finished picture and gets no dark edge. Enlarged 1.55 times it
  // measures about 1.67 x 1.18, so it stands out by nearly 0.09 on every side of a flag.
  Picture obelezivac;
  obelezivac.size = {1.08f, 0.76f};
  obelezivac.RoundRect({0, 0}, {1.08f, 0.76f}, 0.1f, Rgb(0xFFC93C));
  obelezivac.RoundRect({0, 0}, {1.0f, 0.68f}, 0.06f, Rgb(0xFFE7A0));
  pictures.Add("ui/zastava/obelezivac", obelezivac);
}

}  // namespace art::zastave
