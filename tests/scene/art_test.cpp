// The procedural pictures: every documented name with its size, shapes kept
// inside their pictures, snake pieces that join their neighbours, tails that
// taper, and foods and specials that tell apart. Pictures are sampled with a
// small point-in-shape compositor (same shape rules as the rasteriser, no
// anti-aliasing).
#include "scene/art/art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "scene/art/art_ui.h"

namespace {

using engine::Color;
using engine::Picture;
using engine::Shape;
using engine::ShapeKind;
using engine::Vec2;

// --- Sampling ---------------------------------------------------------------

bool Inside(const Shape& s, Vec2 p) {
  const float dx = p.x - s.center.x, dy = p.y - s.center.y;
  switch (s.kind) {
    case ShapeKind::Rect:
      return std::fabs(dx) <= std::fabs(s.size.x) / 2 && std::fabs(dy) <= std::fabs(s.size.y) / 2;
    case ShapeKind::RoundRect: {
      const float hx = std::fabs(s.size.x) / 2, hy = std::fabs(s.size.y) / 2;
      const float r = std::clamp(s.radius, 0.0f, std::min(hx, hy));
      const float qx = std::fabs(dx) - (hx - r), qy = std::fabs(dy) - (hy - r);
      if (qx > 0 && qy > 0) return std::hypot(qx, qy) <= r;
      return std::fabs(dx) <= hx && std::fabs(dy) <= hy;
    }
    case ShapeKind::Circle:
      return std::hypot(dx, dy) <= std::fabs(s.radius);
    case ShapeKind::Ring: {
      const float d = std::hypot(dx, dy);
      return d <= s.radius && d >= s.radius - s.thickness;
    }
    case ShapeKind::Line: {
      const Vec2 a = s.points[0], b = s.points[1];
      const float lx = b.x - a.x, ly = b.y - a.y, len = std::hypot(lx, ly);
      if (len <= 0) return false;
      const float along = ((p.x - a.x) * lx + (p.y - a.y) * ly) / len;
      const float across = (-(p.x - a.x) * ly + (p.y - a.y) * lx) / len;
      return along >= 0 && along <= len && std::fabs(across) <= s.thickness / 2;
    }
    case ShapeKind::Polygon: {
      int winding = 0;
      const size_t n = s.points.size();
      for (size_t i = 0; i < n; ++i) {
        const Vec2 a = s.points[i], b = s.points[(i + 1) % n];
        const float cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        if (a.y <= p.y) {
          if (b.y > p.y && cross > 0) ++winding;
        } else if (b.y <= p.y && cross < 0) {
          --winding;
        }
      }
      return winding != 0;
    }
  }
  return false;
}

// Colour and alpha at a point of the picture's own frame, shapes painted in
// order ("over").
Color At(const Picture& pic, Vec2 p) {
  Color out{0, 0, 0, 0};
  for (const Shape& s : pic.shapes) {
    if (!Inside(s, p)) continue;
    const float a = s.color.a, k = 1 - a;
    out = {s.color.r * a + out.r * k, s.color.g * a + out.g * k, s.color.b * a + out.b * k,
           a + out.a * k};
  }
  if (out.a > 0) out = {out.r / out.a, out.g / out.a, out.b / out.a, out.a};
  return out;
}

// Sampling in the unit cell: (u, v) in [-0.5, 0.5] map onto the picture.
Color AtUnit(const Picture& pic, float u, float v) {
  return At(pic, {u * pic.size.x, v * pic.size.y});
}

bool Opaque(const Picture& pic, float u, float v) {
  return AtUnit(pic, u, v).a >= 0.85f;
}

// --- Cell sides ---------------------------------------------------------------

enum Side { kRight, kLeft, kTop, kBottom };
constexpr int kProfileSamples = 121;

// Which sides each of the 28 snake slots joins (the board's slot order).
std::vector<Side> JoinedSides(int slot) {
  static const std::vector<Side> kDirectional[4] = {
      {kLeft, kRight}, {kLeft, kRight}, {kTop, kBottom}, {kTop, kBottom}};
  static const std::vector<Side> kBends[4] = {
      {kRight, kBottom}, {kRight, kTop}, {kLeft, kBottom}, {kLeft, kTop}};
  // A head joins the body behind it; a tail end joins it ahead of it.
  static const Side kBehind[4] = {kLeft, kRight, kBottom, kTop};
  static const Side kAhead[4] = {kRight, kLeft, kTop, kBottom};
  if (slot < 4) return kDirectional[slot];
  if (slot < 8) return kBends[slot - 4];
  if (slot < 12) return kDirectional[slot - 8];
  if (slot < 16) return kBends[slot - 12];
  if (slot < 24) return {kBehind[slot % 4]};
  return {kAhead[slot - 24]};
}

// Opaque samples along a side, `depth` inside the cell.
std::vector<bool> Profile(const Picture& pic, Side side, float depth) {
  std::vector<bool> out;
  for (int i = 0; i < kProfileSamples; ++i) {
    const float t = -0.5f + static_cast<float>(i) / (kProfileSamples - 1);
    switch (side) {
      case kRight:
        out.push_back(Opaque(pic, 0.5f - depth, t));
        break;
      case kLeft:
        out.push_back(Opaque(pic, -0.5f + depth, t));
        break;
      case kTop:
        out.push_back(Opaque(pic, t, 0.5f - depth));
        break;
      case kBottom:
        out.push_back(Opaque(pic, t, -0.5f + depth));
        break;
    }
  }
  return out;
}

int Mismatches(const std::vector<bool>& a, const std::vector<bool>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

int Count(const std::vector<bool>& v) {
  return static_cast<int>(std::count(v.begin(), v.end(), true));
}

// --- Fixture --------------------------------------------------------------------

class ArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pictures_ = new engine::Pictures;
    art::RegisterAll(*pictures_);
  }
  static void TearDownTestSuite() {
    delete pictures_;
    pictures_ = nullptr;
  }
  static const Picture& Get(const std::string& name) {
    const Picture* p = pictures_->Get(name);
    EXPECT_NE(p, nullptr) << name;
    static const Picture kEmpty;
    return p ? *p : kEmpty;
  }
  static std::string Cell(int theme, int slot) {
    return "t" + std::to_string(theme) + "/cell/" + std::to_string(slot);
  }
  // Side depth at which a theme's pieces are compared: the classic theme's
  // pixels keep a hairline off the cell edge, so it is read one pixel in.
  static float Depth(int theme) { return theme == 1 ? 0.1f : 0.004f; }

  static engine::Pictures* pictures_;
};

engine::Pictures* ArtTest::pictures_ = nullptr;

Vec2 ExpectedSize(const std::string& name) {
  auto starts = [&](const char* p) { return name.rfind(p, 0) == 0; };
  auto ends = [&](const char* s) {
    const std::string suffix(s);
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  if (starts("t0/cell/")) return art::kBlockCell;
  if (starts("t1/cell/")) return art::kClassicCell;
  if (starts("t2/cell/") || starts("t3/cell/")) return art::kWideCell;
  if (name.find("/indicator/") != std::string::npos) return {0.6f, 0.35f};
  if (starts("digit/")) return {0.30f, 0.50f};
  if (ends("/background")) return {5.625f, 10};
  if (ends("/board")) {
    const Vec2 grid = art::DefaultBoardSize(name[1] - '0');
    return {grid.x + 2 * art::kBoardFrame, grid.y + 2 * art::kBoardFrame};
  }
  if (name == "hud/button/pause") return {0.7f, 0.7f};
  if (starts("hud/button/")) return {1.1f, 1.1f};
  if (name == "hud/countdown") return {1.6f, 1.6f};
  if (name == "hud/swipe_area" || name == "hud/tap_area" || name == "hud/keys_area")
    return {5.625f, 5};
  if (name == "t0/head") return art::kBlockCell;
  if (starts("t1/icon/")) return {0.245f, 0.245f};
  if (name == "t3/popup") return {1.3f, 0.42f};
  if (name.find("/warn/cut/") != std::string::npos) return ExpectedSize(name.substr(0, 7));
  if (name.find("/crash/cut/") != std::string::npos) return ExpectedSize(name.substr(0, 8));
  if (ends("/warn") || ends("/crash")) {
    const int theme = name[1] - '0';
    const Vec2 cell = theme == 0   ? art::kBlockCell
                      : theme == 1 ? art::kClassicCell
                                   : art::kWideCell;
    const float cells = theme == 1      ? (ends("/warn") ? 9.0f : 13.0f) / 5
                        : ends("/warn") ? 1.6f
                                        : 2.6f;
    return {cell.x * cells, cell.y * cells};
  }
  if (ends("/countdown")) return {1.2f, 1.2f};
  if (name.find("/countdown/") != std::string::npos) return {0.6f, 0.9f};
  ADD_FAILURE() << "undocumented picture " << name;
  return {};
}

// --- Names, sizes and bounds ------------------------------------------------------

TEST_F(ArtTest, EveryNameIsRegisteredOnceWithItsDocumentedSize) {
  const std::vector<std::string> names = art::AllNames();
  const std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size()) << "a name is listed twice";
  // 2 block cells, 3 x 39 snake-theme cells, 2 x 5 indicators, 20 digits,
  // 4 backgrounds, 4 boards, 8 HUD pictures, per theme a warning, a crash mark,
  // a countdown plate and three numbers, theme 1's warning and crash mark cut
  // at each of four edges and four corners, theme 0's head mark, theme 1's two
  // HUD labels, theme 3's effect pop-up and the keys panel.
  EXPECT_EQ(names.size(), 2u + 3 * 39 + 10 + 20 + 4 + 4 + 8 + 4 * 6 + 2 * 8 + 1 + 2 + 1 + 1);
  EXPECT_EQ(pictures_->size(), names.size()) << "RegisterAll registers a picture not in AllNames";
  for (const char* name : {"t0/cell/1", "t1/cell/38", "t3/indicator/4", "digit/lcd/9",
                           "digit/block/0", "hud/tap_area", "t2/board"}) {
    EXPECT_TRUE(unique.count(name)) << name;
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Picture& p = Get(name);
    const Vec2 want = ExpectedSize(name);
    EXPECT_NEAR(p.size.x, want.x, 1e-5f);
    EXPECT_NEAR(p.size.y, want.y, 1e-5f);
    EXPECT_FALSE(p.shapes.empty());
  }
}

TEST_F(ArtTest, EveryShapeLiesInsideItsPicture) {
  for (const std::string& name : art::AllNames()) {
    const Picture& p = Get(name);
    const float hx = p.size.x / 2 + 1e-4f, hy = p.size.y / 2 + 1e-4f;
    for (size_t i = 0; i < p.shapes.size(); ++i) {
      const Shape& s = p.shapes[i];
      SCOPED_TRACE(name + " shape " + std::to_string(i));
      std::vector<Vec2> extremes;
      switch (s.kind) {
        case ShapeKind::Rect:
        case ShapeKind::RoundRect:
          EXPECT_GT(s.size.x, 0);
          EXPECT_GT(s.size.y, 0);
          extremes = {{s.center.x - s.size.x / 2, s.center.y - s.size.y / 2},
                      {s.center.x + s.size.x / 2, s.center.y + s.size.y / 2}};
          break;
        case ShapeKind::Circle:
        case ShapeKind::Ring:
          EXPECT_GT(s.radius, 0);
          extremes = {{s.center.x - s.radius, s.center.y - s.radius},
                      {s.center.x + s.radius, s.center.y + s.radius}};
          break;
        case ShapeKind::Line: {
          ASSERT_EQ(s.points.size(), 2u);
          const Vec2 a = s.points[0], b = s.points[1];
          const float len = std::hypot(b.x - a.x, b.y - a.y);
          ASSERT_GT(len, 0);
          const Vec2 n{-(b.y - a.y) / len * s.thickness / 2, (b.x - a.x) / len * s.thickness / 2};
          extremes = {{a.x + n.x, a.y + n.y},
                      {a.x - n.x, a.y - n.y},
                      {b.x + n.x, b.y + n.y},
                      {b.x - n.x, b.y - n.y}};
          break;
        }
        case ShapeKind::Polygon:
          EXPECT_GE(s.points.size(), 3u);
          extremes = s.points;
          break;
      }
      for (const Vec2& e : extremes) {
        EXPECT_LE(std::fabs(e.x), hx);
        EXPECT_LE(std::fabs(e.y), hy);
      }
      for (float c : {s.color.r, s.color.g, s.color.b, s.color.a}) {
        EXPECT_GE(c, 0);
        EXPECT_LE(c, 1);
      }
    }
  }
}

TEST_F(ArtTest, RegisteringAgainGivesTheSamePictures) {
  engine::Pictures again;
  art::RegisterAll(again);
  art::RegisterAll(again);
  ASSERT_EQ(again.size(), pictures_->size());
  for (const auto& [name, picture] : again.all()) {
    const Picture& first = Get(name);
    ASSERT_EQ(picture->shapes.size(), first.shapes.size()) << name;
  }
}

TEST_F(ArtTest, BoardPlatesFitTheGridAndRefuseNonsense) {
  engine::Pictures plates;
  art::RegisterBoardPlate(plates, 2, 3.0f, 2.0f);
  const Picture* p = plates.Get("t2/board");
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->size.x, 3.0f + 2 * art::kBoardFrame, 1e-5f);
  EXPECT_NEAR(p->size.y, 2.0f + 2 * art::kBoardFrame, 1e-5f);
  // The grid itself is covered by an opaque panel, the frame lies outside it.
  EXPECT_GE(At(*p, {1.4f, 0.9f}).a, 0.99f);
  EXPECT_GE(At(*p, {1.5f + art::kBoardFrame * 0.5f, 0}).a, 0.5f);

  const struct {
    int theme;
    float w, h;
  } refused[] = {{-1, 3, 2},  {4, 3, 2},        {0, 0, 2},   {1, 3, -1},
                 {3, NAN, 2}, {2, INFINITY, 2}, {2, 3, 1e9f}};
  for (const auto& r : refused) {
    engine::Pictures none;
    art::RegisterBoardPlate(none, r.theme, r.w, r.h);
    EXPECT_EQ(none.size(), 0u) << r.theme << " " << r.w << " x " << r.h;
  }
}

// --- Snake pieces -------------------------------------------------------------

class SnakeJoinTest : public ArtTest, public ::testing::WithParamInterface<int> {};

// Every side a piece joins carries the body's band exactly as the straight
// pieces do, so any two pieces that meet across a side join without a step.
TEST_P(SnakeJoinTest, PiecesMeetTheBodyBandOnEverySideTheyJoin) {
  const int theme = GetParam();
  const float depth = Depth(theme);
  const std::vector<bool> across = Profile(Get(Cell(theme, 0)), kLeft, depth);
  const std::vector<bool> along = Profile(Get(Cell(theme, 2)), kBottom, depth);
  ASSERT_GT(Count(across), kProfileSamples / 5) << "the body band is too thin to join";
  ASSERT_LT(Count(across), kProfileSamples * 4 / 5) << "the body band fills the cell";
  ASSERT_LE(Mismatches(across, along), 2) << "horizontal and vertical bodies differ";
  for (int slot = 0; slot < 28; ++slot) {
    for (Side side : JoinedSides(slot)) {
      SCOPED_TRACE("slot " + std::to_string(slot) + " side " + std::to_string(side));
      const std::vector<bool>& want = side == kLeft || side == kRight ? across : along;
      EXPECT_LE(Mismatches(Profile(Get(Cell(theme, slot)), side, depth), want), 2);
    }
  }
}

// A head is closed where it faces: its front is not a body band.
TEST_P(SnakeJoinTest, HeadsAreClosedOnTheSideTheyFace) {
  const int theme = GetParam();
  const std::vector<bool> band = Profile(Get(Cell(theme, 0)), kLeft, Depth(theme));
  const Side facing[4] = {kRight, kLeft, kTop, kBottom};
  for (int slot = 16; slot < 24; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const std::vector<bool> front = Profile(Get(Cell(theme, slot)), facing[slot % 4], Depth(theme));
    EXPECT_GT(Mismatches(front, band), 4);
  }
}

// Tail ends get narrower from the side they join to their tip, and the tip
// stops short of the far side.
TEST_P(SnakeJoinTest, TailEndsTaperAwayFromTheBody) {
  const int theme = GetParam();
  for (int k = 0; k < 4; ++k) {
    const Picture& tail = Get(Cell(theme, 24 + k));
    SCOPED_TRACE("slot " + std::to_string(24 + k));
    // Width across the tail at distance d from the joined side, d = 0 .. 0.95.
    auto width = [&](float d) {
      int n = 0;
      for (int i = 0; i < kProfileSamples; ++i) {
        const float t = -0.5f + static_cast<float>(i) / (kProfileSamples - 1);
        const float in = 0.5f - d;
        const Vec2 uv = k == 0   ? Vec2{in, t}
                        : k == 1 ? Vec2{-in, t}
                        : k == 2 ? Vec2{t, in}
                                 : Vec2{t, -in};
        n += Opaque(tail, uv.x, uv.y);
      }
      return n;
    };
    // Depths at the middles of the classic theme's pixel columns.
    const int joined = width(Depth(theme));
    EXPECT_GT(joined, 0);
    int previous = joined;
    for (float d : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
      const int w = width(d);
      EXPECT_LE(w, previous) << "at " << d;
      previous = w;
    }
    EXPECT_EQ(width(0.96f), 0);
    EXPECT_LT(width(0.7f), joined / 2);
  }
}

// The pieces of a group (bends, heads, tail ends...) are four different
// pictures: a slot mapped to the wrong turn would repeat one of them.
TEST_P(SnakeJoinTest, TurnedPiecesDifferWithinEachGroup) {
  const int theme = GetParam();
  auto sampled = [&](int slot) {
    std::vector<bool> bits;
    const Picture& p = Get(Cell(theme, slot));
    for (int i = 0; i < 40; ++i) {
      for (int j = 0; j < 40; ++j)
        bits.push_back(Opaque(p, -0.4875f + i * 0.025f, -0.4875f + j * 0.025f));
    }
    return bits;
  };
  for (int group : {4, 12, 16, 20, 24}) {
    for (int a = group; a < group + 4; ++a) {
      for (int b = a + 1; b < group + 4; ++b) {
        EXPECT_GT(Mismatches(sampled(a), sampled(b)), 10) << "slots " << a << " and " << b;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SnakeThemes, SnakeJoinTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Theme" + std::to_string(info.param); });

// --- Foods, specials and the tinted theme ---------------------------------------

// Mean colour of the opaque part, and the opaque mask on a 32 x 32 grid.
struct Look {
  Color mean{0, 0, 0, 0};
  std::vector<bool> mask;
};

Look LookOf(const Picture& p) {
  Look look;
  float n = 0;
  for (int i = 0; i < 32; ++i) {
    for (int j = 0; j < 32; ++j) {
      const Color c = AtUnit(p, -0.484375f + i / 32.0f, -0.484375f + j / 32.0f);
      const bool on = c.a >= 0.85f;
      look.mask.push_back(on);
      if (!on) continue;
      look.mean = {look.mean.r + c.r, look.mean.g + c.g, look.mean.b + c.b, 1};
      ++n;
    }
  }
  if (n > 0) look.mean = {look.mean.r / n, look.mean.g / n, look.mean.b / n, 1};
  return look;
}

float ColourDistance(Color a, Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

// Share of the two masks' union that both cover.
float Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either ? static_cast<float>(both) / either : 1.0f;
}

TEST_F(ArtTest, TheThreeFoodsDifferInShapeAndColour) {
  const Look foods[3] = {LookOf(Get("t2/cell/28")), LookOf(Get("t2/cell/29")),
                         LookOf(Get("t2/cell/30"))};
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 3; ++b) {
      SCOPED_TRACE("foods " + std::to_string(a) + " and " + std::to_string(b));
      EXPECT_LT(Overlap(foods[a].mask, foods[b].mask), 0.8f);
      EXPECT_GT(ColourDistance(foods[a].mean, foods[b].mean), 0.35f);
    }
  }
}

// The tap scheme's hint shows what a tap does: a snake's head in the middle
// with an arrow from it to a tap on either side.
TEST_F(ArtTest, TheTapHintShowsTheHeadTurningTowardsATapOnEitherSide) {
  const Picture& tap = Get("hud/tap_area");
  for (const float side : {-1.0f, 1.0f}) {
    SCOPED_TRACE(side);
    EXPECT_GT(At(tap, {side * 1.62f, 0}).a, 0.3f) << "the tap";
    EXPECT_GT(At(tap, {side * 0.6f, 0}).a, 0.3f) << "the arrow";
    EXPECT_LT(At(tap, {side * 0.6f, 0.2f}).a, 0.1f) << "the arrow is a line";
  }
  EXPECT_GT(At(tap, {0, 0}).a, 0.3f) << "the head";
  EXPECT_GT(At(tap, {0, -0.7f}).a, 0.2f) << "the body behind it";
}

// The keyboard focus frame and the selected theme's frame can both sit on a
// tile: they must not be told apart by shape alone.
TEST_F(ArtTest, TheFocusFrameDiffersInColourFromTheSelectedThemesFrame) {
  engine::Pictures ui;
  art::ui::RegisterUi(ui);
  ASSERT_NE(ui.Get("ui/fokus/linija"), nullptr);
  ASSERT_NE(ui.Get("ui/tema/aktivan"), nullptr);
  const Color fokus = AtUnit(*ui.Get("ui/fokus/linija"), 0, 0);
  const Color izabran = AtUnit(*ui.Get("ui/tema/aktivan"), 0, 0);
  EXPECT_GT(ColourDistance(fokus, izabran), 0.35f);
}

TEST_F(ArtTest, BlockAndFoodDifferInShapeAndColour) {
  const Look block = LookOf(Get("t0/cell/0")), food = LookOf(Get("t0/cell/1"));
  EXPECT_GT(ColourDistance(block.mean, food.mean), 0.35f);
  // Same outline, so the difference is inside: the food's set-in stone.
  const Color blockMiddle = AtUnit(Get("t0/cell/0"), 0, 0),
              foodMiddle = AtUnit(Get("t0/cell/1"), 0, 0);
  const Color blockEdge = AtUnit(Get("t0/cell/0"), 0, 0.3f),
              foodEdge = AtUnit(Get("t0/cell/1"), 0, 0.3f);
  EXPECT_LT(ColourDistance(blockMiddle, blockEdge), 0.05f) << "a block has a flat face";
  EXPECT_GT(ColourDistance(foodMiddle, foodEdge), 0.2f) << "the food has something set in";
}

TEST_F(ArtTest, SpecialsOfEachThemeDifferFromOneAnother) {
  // Classic: the five two-cell kinds; coloured: the five one-cell kinds.
  std::vector<std::vector<bool>> classic, coloured;
  for (int k = 0; k < 5; ++k) {
    std::vector<bool> pair = LookOf(Get(Cell(1, 29 + 2 * k))).mask;
    const std::vector<bool> right = LookOf(Get(Cell(1, 30 + 2 * k))).mask;
    pair.insert(pair.end(), right.begin(), right.end());
    classic.push_back(pair);
    // The white icon is what tells the coloured theme's specials apart.
    std::vector<bool> icon;
    const Picture& p = Get(Cell(3, 29 + k));
    for (int i = 0; i < 32; ++i) {
      for (int j = 0; j < 32; ++j) {
        const Color c = AtUnit(p, -0.484375f + i / 32.0f, -0.484375f + j / 32.0f);
        icon.push_back(c.r > 0.95f && c.g > 0.95f && c.b > 0.95f);
      }
    }
    coloured.push_back(icon);
  }
  for (int a = 0; a < 5; ++a) {
    for (int b = a + 1; b < 5; ++b) {
      EXPECT_LT(Overlap(classic[a], classic[b]), 0.7f) << "classic kinds " << a << ", " << b;
      EXPECT_LT(Overlap(coloured[a], coloured[b]), 0.7f) << "coloured kinds " << a << ", " << b;
    }
  }
}

TEST_F(ArtTest, IndicatorsShowTheirSpecials) {
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE("kind " + std::to_string(k));
    // Classic: the indicator is the pair's 10 x 5 LCD pixels, smaller.
    const Picture& ind = Get("t1/indicator/" + std::to_string(k));
    const Picture& left = Get(Cell(1, 29 + 2 * k));
    const Picture& right = Get(Cell(1, 30 + 2 * k));
    int lit = 0;
    for (int r = 0; r < 5; ++r) {
      for (int c = 0; c < 10; ++c) {
        const Picture& half = c < 5 ? left : right;
        const bool inPair = Opaque(half, -0.4f + 0.2f * (c % 5), 0.4f - 0.2f * r);
        const bool inIndicator = At(ind, {(c - 4.5f) * 0.058f, (2 - r) * 0.058f}).a >= 0.85f;
        EXPECT_EQ(inPair, inIndicator) << "pixel " << c << ", " << r;
        lit += inPair;
      }
    }
    EXPECT_GT(lit, 10);
    // Coloured: the indicator's pill wears the special's tile colour.
    const Color tile = AtUnit(Get(Cell(3, 29 + k)), -0.3f, -0.3f);
    const Color pill = At(Get("t3/indicator/" + std::to_string(k)), {-0.2f, -0.1f});
    EXPECT_LT(ColourDistance(tile, pill), 0.05f);
  }
}

// The coloured theme tints body pieces and the food with a food colour, so
// they must be neutral greys up to pure white (the tint then shows the exact
// colour); its heads, tail ends and specials are tinted white and keep their
// own colours.
TEST_F(ArtTest, TintedCellsAreNeutralGreysUpToWhite) {
  std::vector<int> tinted;
  for (int s = 0; s < 16; ++s) tinted.push_back(s);
  tinted.push_back(28);
  for (int slot : tinted) {
    const Picture& p = Get(Cell(3, slot));
    SCOPED_TRACE("slot " + std::to_string(slot));
    float lightest = 0;
    for (const Shape& s : p.shapes) {
      EXPECT_FLOAT_EQ(s.color.r, s.color.g);
      EXPECT_FLOAT_EQ(s.color.g, s.color.b);
      lightest = std::max(lightest, s.color.r);
    }
    EXPECT_FLOAT_EQ(lightest, 1.0f);
    EXPECT_GT(LookOf(p).mean.r, 0.6f) << "mostly light, so the tint reads";
  }
  bool headHasColour = false;
  for (const Shape& s : Get(Cell(3, 16)).shapes) headHasColour |= s.color.r != s.color.b;
  EXPECT_TRUE(headHasColour) << "the head keeps colours of its own";
}

}  // namespace
