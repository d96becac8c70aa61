// The marks of play states and the countdown, in each theme's own style: the
// warning on the head during the grace step (t<n>/warn), the crash mark on a
// dead snake's head (t<n>/crash), theme 0's head mark (t0/head), and the
// countdown's plate (t<n>/countdown) with its numbers (t<n>/countdown/1..3).
// Marks are rings and rays with a clear middle, so the head stays in sight
// under them; they differ in shape as well as colour.

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "board/prikaz_stanja_zmije.h"
#include "common/teme.h"
#include "scene/art/art_kit.h"
#include "scene/art/palette.h"

namespace art::kit {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Vec2 Cell(int theme) {
  return theme == 0 ? kBlockCell : theme == 1 ? kClassicCell : kWideCell;
}

Picture Unit(Vec2 size = {1, 1}) {
  Picture p;
  p.size = size;
  return p;
}

// `count` rays around the middle of a unit picture, from radius `inner` out to
// `outer` (every other one shorter), `width` wide at the base.
void Rays(Picture& p, int count, float inner, float outer, float width, Color color,
          float turn = 0) {
  for (int i = 0; i < count; ++i) {
    const float a = turn + 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    const float r = i % 2 == 0 ? outer : inner + (outer - inner) * 0.6f;
    const Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
    p.Polygon({{d.x * inner + n.x * width / 2, d.y * inner + n.y * width / 2},
               {d.x * r, d.y * r},
               {d.x * inner - n.x * width / 2, d.y * inner - n.y * width / 2}},
              color);
  }
}

// ---- Theme 0: bevelled blocks.

const Color kHot = engine::Rgb(0xFF6B3D);
const Color kHotLight = engine::Rgb(0xFFC2A8);
const Color kHotDark = engine::Rgb(0x8A2A10);
using palette::blocks::kTeal;
using palette::blocks::kTealDark;
using palette::blocks::kTealLight;

// A frame of bevelled bars around the head cell, with a bright block at each corner.
Picture BlocksWarn() {
  Picture p = Unit();  // 1.6 cells
  constexpr float in = 0.36f, out = 0.48f, w = out - in, c = (in + out) / 2;
  Bevel(p, {0, c}, {2 * in, w}, 0.025f, kHotLight, kHot, kHotDark);
  Bevel(p, {0, -c}, {2 * in, w}, 0.025f, kHotLight, kHot, kHotDark);
  Bevel(p, {c, 0}, {w, 2 * in}, 0.025f, kHotLight, kHot, kHotDark);
  Bevel(p, {-c, 0}, {w, 2 * in}, 0.025f, kHotLight, kHot, kHotDark);
  for (float x : {-c, c}) {
    for (float y : {-c, c})
      Bevel(p, {x, y}, {w, w}, 0.025f, engine::Rgb(0xFFFFFF), kHotLight, kHot);
  }
  return p;
}

// Broken blocks flying off in eight directions.
Picture BlocksCrash() {
  Picture p = Unit();  // 2.6 cells
  Rays(p, 8, 0.22f, 0.36f, 0.09f, kHot);
  for (int i = 0; i < 8; ++i) {
    const float a = kPi / 8 + kPi / 4 * static_cast<float>(i);
    const float r = i % 2 == 0 ? 0.4f : 0.31f, s = i % 2 == 0 ? 0.14f : 0.1f;
    Bevel(p, {r * std::cos(a), r * std::sin(a)}, {s, s}, 0.025f, kHotLight, kHot, kHotDark);
  }
  return p;
}

// The head: a pale block with a dark set-in core, told from the body's teal
// blocks by its light face and from the amber food by its dark middle.
Picture BlocksHead() {
  Picture p = UnitPicture();
  Bevel(p, {0, 0}, {0.9f, 0.9f}, 0.14f, engine::Rgb(0xFFFFFF), engine::Rgb(0xBFFBF4), kTealDark);
  Bevel(p, {0, 0}, {0.4f, 0.4f}, 0.08f, kTealDark, engine::Rgb(0x0C1019), kTealLight);
  p.Rect({-0.07f, 0.07f}, {0.08f, 0.08f}, engine::Rgb(0xFFFFFF, 0.85f));
  return p;
}

// 3 x 5 block patterns, each number centred on its plate.
// clang-format off
constexpr std::string_view kBlockNumbers[3][5] = {
    {".X.", "XX.", ".X.", ".X.", "XXX"},
    {"XXX", "..X", "XXX", "X..", "XXX"},
    {"XXX", "..X", ".XX", "..X", "XXX"},
};
// clang-format on

Picture BlocksNumber(int n) {
  Picture p = Unit({0.6f, 0.9f});
  constexpr float pitch = 0.17f, side = 0.15f;
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 3; ++c) {
      const Vec2 at{(static_cast<float>(c) - 1) * pitch, (2 - static_cast<float>(r)) * pitch};
      if (kBlockNumbers[n - 1][r][c] == 'X') {
        Bevel(p, at, {side, side}, 0.03f, kTealLight, kTeal, kTealDark);
      } else {
        p.Rect(at, {side, side}, engine::Rgb(0xFFFFFF, 0.06f));
      }
    }
  }
  return p;
}

Picture BlocksPlate() {
  Picture p = Unit({1.2f, 1.2f});
  Bevel(p, {0, 0}, {1.2f, 1.2f}, 0.07f, engine::Rgb(0x5A6880), engine::Rgb(0x3A4558),
        engine::Rgb(0x1E2533));
  p.Rect({0, 0}, {1.0f, 1.0f}, engine::Rgb(0x0C1019, 0.94f));
  return p;
}

// ---- Theme 1: LCD pixels in dark ink.

using palette::classic::kInk;
using palette::classic::kInkRgb;

// Pixel art of `rows` at the LCD's pitch (five pixels a cell).
Picture LcdPixels(const std::vector<std::string_view>& rows) {
  const float pitch = 1.0f / 5;
  const float n = static_cast<float>(rows.size());
  Picture p = Unit({n * pitch, n * pitch});
  const float half = (n - 1) / 2 * pitch;
  PixelArt(p, rows, {-half, half}, pitch, 0.045f, [](char) { return kInk; });
  return p;
}

// clang-format off
// A dotted frame two pixels off the head cell.
const std::vector<std::string_view> kLcdWarn = {"X.X.X.X.X",
                                                ".........",
                                                "X.......X",
                                                ".........",
                                                "X.......X",
                                                ".........",
                                                "X.......X",
                                                ".........",
                                                "X.X.X.X.X"};

// A burst of pixel rays.
const std::vector<std::string_view> kLcdCrash = {"X.....X.....X",
                                                 ".X....X....X.",
                                                 "..X..XXX..X..",
                                                 ".............",
                                                 ".............",
                                                 "..X.......X..",
                                                 "XXX.......XXX",
                                                 "..X.......X..",
                                                 ".............",
                                                 ".............",
                                                 "..X..XXX..X..",
                                                 ".X....X....X.",
                                                 "X.....X.....X"};
// clang-format on

Picture LcdWarn() {
  return LcdPixels(kLcdWarn);
}
Picture LcdCrash() {
  return LcdPixels(kLcdCrash);
}

// A mark's pixels with those beyond the head cell on `strane` (the board's
// edges the head touches) left dark: the LCD has no pixels there.
Picture LcdCut(const std::vector<std::string_view>& rows, int strane) {
  const int n = static_cast<int>(rows.size());
  const int prvi = (n - 1) / 2 - 2, poslednji = (n - 1) / 2 + 2;  // the head cell's pixels
  std::vector<std::string> cut(rows.begin(), rows.end());
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < static_cast<int>(cut[r].size()); ++c) {
      const bool van = ((strane & PrikazStanjaZmije::kGore) && r < prvi) ||
                       ((strane & PrikazStanjaZmije::kDole) && r > poslednji) ||
                       ((strane & PrikazStanjaZmije::kLevo) && c < prvi) ||
                       ((strane & PrikazStanjaZmije::kDesno) && c > poslednji);
      if (van) cut[r][c] = '.';
    }
  }
  return LcdPixels(std::vector<std::string_view>(cut.begin(), cut.end()));
}

Picture LcdPlate() {
  Picture p = Unit({1.2f, 1.2f});
  p.RoundRect({0, -0.02f}, {1.2f, 1.16f}, 0.14f, engine::Rgb(0x000000, 0.25f));
  p.RoundRect({0, 0}, {1.16f, 1.16f}, 0.14f, engine::Rgb(0x39413A));
  p.RoundRect({0, 0}, {0.96f, 0.96f}, 0.05f, palette::classic::kLcd);
  p.Rect({0, 0.36f}, {0.8f, 0.012f}, engine::Rgb(kInkRgb, 0.12f));
  return p;
}

// ---- Theme 2: neon tubes.

const Color kNeonRed = engine::Rgb(0xFF2B6A);
const Color kNeonCyan = palette::neon::kCyan;
const Color kNeonMagenta = palette::neon::kMagenta;

Picture NeonWarn() {
  Picture p = Unit();  // 1.6 cells
  p.Ring({0, 0}, 0.49f, 0.16f, WithAlpha(kNeonRed, 0.28f));
  p.Ring({0, 0}, 0.45f, 0.1f, kNeonRed);
  p.Ring({0, 0}, 0.43f, 0.025f, engine::Rgb(0xFFD0DE));
  return p;
}

Picture NeonCrash() {
  Picture p = Unit();  // 2.6 cells
  Rays(p, 12, 0.22f, 0.5f, 0.14f, WithAlpha(kNeonMagenta, 0.35f));
  Rays(p, 12, 0.23f, 0.46f, 0.08f, kNeonMagenta);
  Rays(p, 12, 0.24f, 0.4f, 0.03f, engine::Rgb(0xFFFFFF));
  return p;
}

Picture NeonPlate() {
  Picture p = Unit({1.2f, 1.2f});
  p.Circle({0, 0}, 0.56f, engine::Rgb(0x0B0A26, 0.88f));
  p.Ring({0, 0}, 0.58f, 0.08f, WithAlpha(kNeonMagenta, 0.3f));
  p.Ring({0, 0}, 0.55f, 0.03f, kNeonMagenta);
  p.Ring({0, 0}, 0.48f, 0.015f, WithAlpha(kNeonCyan, 0.7f));
  return p;
}

// ---- Theme 3: paper stickers in ink.

const Color kPaperInk = palette::paper::kInk;
const Color kPaperRed = engine::Rgb(0xE5334B);
using palette::paper::kSlate;

// A red sticker ring with an ink edge and a round "!" badge at its top right.
Picture PaperWarn() {
  Picture p = Unit();  // 1.6 cells
  p.Ring({0, 0}, 0.45f, 0.11f, kPaperInk);
  p.Ring({0, 0}, 0.43f, 0.07f, kPaperRed);
  const Vec2 b{0.33f, 0.33f};
  p.Circle(b, 0.16f, kPaperInk);
  p.Circle(b, 0.13f, kPaperRed);
  p.RoundRect({b.x, b.y + 0.03f}, {0.045f, 0.12f}, 0.02f, engine::Rgb(0xFFFFFF));
  p.Circle({b.x, b.y - 0.075f}, 0.026f, engine::Rgb(0xFFFFFF));
  return p;
}

Picture PaperCrash() {
  Picture p = Unit();  // 2.6 cells
  Rays(p, 10, 0.21f, 0.5f, 0.17f, kPaperInk, kPi / 10);
  Rays(p, 10, 0.23f, 0.45f, 0.1f, kPaperRed, kPi / 10);
  return p;
}

Picture PaperPlate() {
  Picture p = Unit({1.2f, 1.2f});
  p.Circle({0.02f, -0.04f}, 0.56f, engine::Rgb(0x000000, 0.16f));
  p.Circle({0, 0}, 0.56f, kPaperInk);
  p.Circle({0, 0}, 0.51f, engine::Rgb(0xFFFFFF));
  p.Ring({0, 0}, 0.44f, 0.012f, WithAlpha(kSlate, 0.25f));
  return p;
}

// A seven-segment number, scaled up on a 0.6 x 0.9 picture; `centre` moves a
// "1" (lit on the right only) to the middle.
Picture SegmentNumber(int n, const std::vector<Picture>& layers, bool centre) {
  Picture p = Unit({0.6f, 0.9f});
  const float dx = centre && n == 1 ? -0.1f * 1.7f : 0.0f;
  for (const Picture& layer : layers) Append(p, layer, {dx, 0}, 1.7f);
  return p;
}

Picture Number(int theme, int n) {
  switch (theme) {
    case 0:
      return BlocksNumber(n);
    case 1:
      return SegmentNumber(n, {SegmentDigit(n, kInk, engine::Rgb(kInkRgb, 0.07f))}, false);
    case 2:
      return SegmentNumber(n,
                           {SegmentDigit(n, WithAlpha(kNeonCyan, 0.35f), {0, 0, 0, 0}, 0.1f),
                            SegmentDigit(n, kNeonCyan, {0, 0, 0, 0}, 0.05f),
                            SegmentDigit(n, engine::Rgb(0xE6FBFF), {0, 0, 0, 0}, 0.018f)},
                           true);
    default:
      return SegmentNumber(n, {SegmentDigit(n, kSlate, {0, 0, 0, 0}, 0.075f, 0)}, true);
  }
}

}  // namespace

void RegisterStates(engine::Pictures& pictures) {
  using Make = Picture (*)();
  const Make warn[] = {BlocksWarn, LcdWarn, NeonWarn, PaperWarn};
  const Make crash[] = {BlocksCrash, LcdCrash, NeonCrash, PaperCrash};
  const Make plate[] = {BlocksPlate, LcdPlate, NeonPlate, PaperPlate};
  for (int theme = 0; theme < tema::kBrojTema; ++theme) {
    const Vec2 cell = Cell(theme);
    // The LCD's marks keep their pixel count: 9 and 11 pixels of a 5-pixel cell.
    const float warnCells = theme == 1 ? 9.0f / 5 : 1.6f;
    const float crashCells = theme == 1 ? 13.0f / 5 : 2.6f;
    pictures.Add(tema::Slika(theme, "warn"), [=] {
      return Resized(warn[theme](), {cell.x * warnCells, cell.y * warnCells});
    });
    pictures.Add(tema::Slika(theme, "crash"), [=] {
      return Resized(crash[theme](), {cell.x * crashCells, cell.y * crashCells});
    });
    if (theme == tema::kKlasicna) {
      // Every way the head can touch the board's edges, for the board that
      // cuts its marks there.
      for (int strane : PrikazStanjaZmije::kIvice) {
        pictures.Add(PrikazStanjaZmije::OdsecenaSlika(tema::Slika(theme, "warn"), strane), [=] {
          return Resized(LcdCut(kLcdWarn, strane), {cell.x * warnCells, cell.y * warnCells});
        });
        pictures.Add(PrikazStanjaZmije::OdsecenaSlika(tema::Slika(theme, "crash"), strane), [=] {
          return Resized(LcdCut(kLcdCrash, strane), {cell.x * crashCells, cell.y * crashCells});
        });
      }
    }
    pictures.Add(tema::Slika(theme, "countdown"), plate[theme]());
    for (int n = 1; n <= 3; ++n) {
      pictures.Add(tema::Slika(theme, "countdown/" + std::to_string(n)),
                   [=] { return Number(theme, n); });
    }
  }
  pictures.Add(tema::Slika(tema::kBlokovi, "head"),
               [=] { return Resized(BlocksHead(), kBlockCell); });
}

}  // namespace art::kit
