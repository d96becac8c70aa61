// The smooth tube snake shared by the three-food and the coloured themes. All
// geometry is in the unit cell; the band centre line runs through the middle
// of each side a piece joins, so pieces of equal style always meet.

#include <algorithm>
#include <cmath>

#include "scene/art/art_kit.h"

namespace art::kit {

namespace {

// Band that carries the body's main colour: the one just inside the outline
// (the first opaque band, after any translucent glow bands).
size_t FillBand(const TubeStyle& s) {
  for (size_t i = 0; i < s.body.size(); ++i) {
    if (s.body[i].a >= 0.99f) return std::min(i + 1, s.widths.size() - 1);
  }
  return 0;
}

// The head: a rounded box a little ahead of the cell's middle, wider than
// the body.
constexpr float kHeadX = 0.06f;      // centre
constexpr float kHeadHalf = 0.34f;   // half-length of the fill band's head
constexpr float kHeadWider = 0.13f;  // extra half-width over the body's fill band

float HeadHalfHeight(const TubeStyle& s) {
  return s.widths[FillBand(s)] / 2 + kHeadWider;
}

void AddHeadBody(Picture& p, const TubeStyle& s) {
  const size_t fill = FillBand(s);
  const float wf = s.widths[fill];
  for (size_t i = 0; i < s.widths.size(); ++i) {
    const float w = s.widths[i];
    if (i > fill) {
      // Bands inside the fill run on as a ridge to between the eyes.
      const float end = kHeadX + 0.02f;
      p.Rect({(-0.5f + end) / 2, 0}, {0.5f + end, w}, s.head[i]);
      p.Circle({end, 0}, w / 2, s.head[i]);
      continue;
    }
    const float d = (w - wf) / 2;
    // Neck: the band from the left side to the head's centre.
    p.Rect({(-0.5f + kHeadX) / 2, 0}, {0.5f + kHeadX, w}, s.head[i]);
    const float hx = std::min(kHeadHalf + d, 0.5f - kHeadX);
    const float hy = std::min(HeadHalfHeight(s) + d, 0.5f);
    if (hx <= 0 || hy <= 0) continue;
    p.RoundRect({kHeadX, 0}, {2 * hx, 2 * hy}, std::min(hx, hy) * 0.92f, s.head[i]);
  }
}

void AddEyes(Picture& p, const TubeStyle& s) {
  const float ey = HeadHalfHeight(s) * 0.55f;
  for (float side : {1.0f, -1.0f}) {
    const Vec2 eye{kHeadX + 0.1f, side * ey};
    p.Circle(eye, 0.135f, s.eyeWhite);
    p.Circle({eye.x + 0.05f, eye.y}, 0.075f, s.pupil);
    p.Circle({eye.x + 0.035f, eye.y + 0.03f}, 0.026f, s.eyeWhite);
  }
}

Picture Straight(const TubeStyle& s) {
  Picture p = UnitPicture();
  for (size_t i = 0; i < s.widths.size(); ++i) p.Rect({0, 0}, {1, s.widths[i]}, s.body[i]);
  return p;
}

// Bend joining the right and bottom sides: a quarter band round the
// bottom-right corner, radius one half.
Picture Bend(const TubeStyle& s) {
  Picture p = UnitPicture();
  for (size_t i = 0; i < s.widths.size(); ++i) {
    const float h = s.widths[i] / 2;
    p.Polygon(ArcBand({0.5f, -0.5f}, 0.5f - h, 0.5f + h, 90, 180, 18), s.body[i]);
  }
  return p;
}

// Round swellings drawn band by band over `base`, centred at `at`, never
// reaching past `limit` from it (so they stay inside the cell).
Picture WithBulge(const TubeStyle& s, Picture base, Vec2 at, float limit) {
  Picture p = UnitPicture();
  for (size_t i = 0; i < s.widths.size(); ++i) {
    const float r = std::min(s.widths[i] / 2 + s.bulge, limit);
    Picture band = base;
    band.shapes = {base.shapes[i]};
    Append(p, band);
    p.Circle(at, r, s.body[i]);
  }
  return p;
}

// Tail end joining the body on the right and tapering to a round tip.
Picture Tail(const TubeStyle& s) {
  Picture p = UnitPicture();
  const float wf = s.widths[FillBand(s)];
  constexpr float kTip = -0.34f;
  constexpr int kSteps = 12;
  for (size_t i = 0; i < s.widths.size(); ++i) {
    const float w = s.widths[i];
    const float tip = std::max(kTip - (w - wf) / 2, -0.48f);
    std::vector<Vec2> pts;
    for (int k = 0; k <= kSteps; ++k) {
      const float t = static_cast<float>(k) / kSteps;  // 0 at the right side, 1 at the tip
      const float x = 0.5f + (tip - 0.5f) * t;
      const float h = w / 2 * std::pow(1 - t, 0.55f);
      pts.push_back({x, h});
    }
    for (int k = kSteps - 1; k >= 0; --k) pts.push_back({pts[k].x, -pts[k].y});
    p.Polygon(std::move(pts), s.tail[i]);
  }
  return p;
}

}  // namespace

SnakePieces TubeSnake(const TubeStyle& s) {
  SnakePieces pieces;
  pieces.straight = Straight(s);
  pieces.bend = Bend(s);
  pieces.bulge = WithBulge(s, pieces.straight, {0, 0}, 0.5f);
  pieces.bulgeBend = WithBulge(s, pieces.bend, {0.06f, -0.06f}, 0.44f);

  pieces.head = UnitPicture();
  AddHeadBody(pieces.head, s);
  AddEyes(pieces.head, s);

  pieces.headOpen = UnitPicture();
  AddHeadBody(pieces.headOpen, s);
  // Open jaws: a dark wedge from the middle of the head out to its front,
  // with the tongue flicking out towards the food.
  pieces.headOpen.Polygon({{kHeadX + 0.02f, 0}, {0.46f, 0.22f}, {0.49f, 0}, {0.46f, -0.22f}},
                          s.mouth);
  pieces.headOpen.Line({kHeadX + 0.08f, 0}, {0.41f, 0}, 0.06f, s.tongue);
  pieces.headOpen.Line({0.4f, 0}, {0.475f, 0.06f}, 0.045f, s.tongue);
  pieces.headOpen.Line({0.4f, 0}, {0.475f, -0.06f}, 0.045f, s.tongue);
  AddEyes(pieces.headOpen, s);

  pieces.tail = Tail(s);
  return pieces;
}

}  // namespace art::kit
