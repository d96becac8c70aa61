// The in-game HUD, shared by all themes: smoked-glass discs with a white rim
// and bold white symbols, which read over the pale LCD screen and the dark
// themes alike; and the faint hint panels of the swipe and tap schemes.

#include <cmath>
#include <numbers>

#include "scene/art/art_kit.h"
#include "scene/art/palette.h"

namespace art::kit {

namespace {

const Color kGlass = engine::Rgb(0x1B2130, 0.74f);
using palette::kShadow;
const Color kRim = engine::Rgb(0xFFFFFF, 0.6f);
const Color kSymbol = engine::Rgb(0xFFFFFF, 0.96f);
const Color kSymbolShadow = engine::Rgb(0x000000, 0.35f);

// A disc button of radius `r` centred in a picture of side 2r + shadow room.
Picture Disc(float side) {
  Picture p;
  p.size = {side, side};
  const float r = side / 2 * 0.9f;
  p.Circle({0, -side * 0.035f}, r + side * 0.012f, kShadow);
  p.Circle({0, 0}, r, kGlass);
  p.Polygon(Ellipse({0, r * 0.38f}, {r * 0.72f, r * 0.44f}, 40), engine::Rgb(0xFFFFFF, 0.07f));
  p.Ring({0, 0}, r, r * 0.08f, kRim);
  p.Ring({0, 0}, r * 0.86f, r * 0.025f, engine::Rgb(0xFFFFFF, 0.12f));
  return p;
}

// Adds `symbol` to `p` over a copy of it in `shadow`, `drop` lower.
void AppendWithShadow(Picture& p, const Picture& symbol, Color shadow, float drop) {
  Picture under = symbol;
  for (engine::Shape& s : under.shapes) s.color = shadow;
  Append(p, under, {0, -drop});
  Append(p, symbol);
}

// A button with an arrow pointing right turned by `quarterTurns`; the light
// and the shadow stay put.
Picture ArrowButton(int quarterTurns) {
  Picture p = Disc(1.1f);
  Picture arrow;
  arrow.Polygon({{0.27f, 0}, {-0.08f, 0.26f}, {0, 0}, {-0.08f, -0.26f}}, kSymbol);
  AppendWithShadow(p, Rotated(arrow, quarterTurns), kSymbolShadow, 0.03f);
  return p;
}

Picture PauseButton() {
  Picture p = Disc(0.7f);
  for (float x : {-0.075f, 0.075f}) {
    p.RoundRect({x, -0.02f}, {0.075f, 0.27f}, 0.025f, kSymbolShadow);
    p.RoundRect({x, 0}, {0.075f, 0.27f}, 0.025f, kSymbol);
  }
  return p;
}

// The countdown's disc: a light face (the digits on it are dark) in a dark
// glass ring, so that it stands out on pale and dark screens.
Picture Countdown() {
  Picture p = Disc(1.6f);
  const float r = 0.8f * 0.9f;
  p.Circle({0, 0}, r * 0.8f, engine::Rgb(0xEEF1F4, 0.94f));
  p.Ring({0, 0}, r * 0.8f, r * 0.03f, engine::Rgb(0x1B2130, 0.5f));
  // Twelve ticks round the face, like a timer's.
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
    const Vec2 dir{std::cos(a), std::sin(a)};
    p.Line({dir.x * r * 0.66f, dir.y * r * 0.66f}, {dir.x * r * 0.74f, dir.y * r * 0.74f},
           i % 3 == 0 ? 0.03f : 0.02f, engine::Rgb(0x1B2130, i % 3 == 0 ? 0.6f : 0.3f));
  }
  return p;
}

// Hints are drawn in a mid grey over a soft dark shadow, which reads on the
// pale LCD and on the dark themes alike.
const Color kHint = engine::Rgb(0xA9B2C3, 0.5f);
const Color kHintShadow = engine::Rgb(0x000000, 0.14f);

// A hint panel over the lower screen: an almost clear pane with a bracket at
// each corner, marking the zone without covering it.
Picture HintPanel() {
  Picture p;
  p.size = {5.625f, 5};
  const Vec2 pane{5.3f, 4.7f};
  p.RoundRect({0, 0}, pane, 0.3f, WithAlpha(kHint, 0.06f));
  constexpr float kArm = 0.42f, kWidth = 0.045f;
  for (const auto& [offset, colour] : {std::pair{-0.015f, kHintShadow}, std::pair{0.0f, kHint}}) {
    for (float sx : {-1.0f, 1.0f}) {
      for (float sy : {-1.0f, 1.0f}) {
        const Vec2 corner{sx * (pane.x / 2 - 0.12f), sy * (pane.y / 2 - 0.12f) + offset};
        // The arms do not overlap, so the translucent corner stays even.
        p.Rect({corner.x + sx * (kWidth - kArm) / 2, corner.y}, {kArm, kWidth}, colour);
        p.Rect({corner.x, corner.y - sy * kArm / 2}, {kWidth, kArm - kWidth}, colour);
      }
    }
  }
  return p;
}

Picture SwipeArea() {
  Picture p = HintPanel();
  // Four chevrons pointing out from a fingertip in the middle.
  p.Circle({0, -0.015f}, 0.19f, kHintShadow);
  p.Circle({0, 0}, 0.17f, kHint);
  const std::vector<Vec2> chevron{{1.1f, 0},  {0.8f, 0.28f},  {0.8f, 0.16f},
                                  {0.96f, 0}, {0.8f, -0.16f}, {0.8f, -0.28f}};
  for (int turn = 0; turn < 4; ++turn) {
    Picture c;
    c.Polygon(chevron, kHint);
    AppendWithShadow(p, Rotated(c, turn), kHintShadow, 0.02f);
  }
  return p;
}

Picture TapArea() {
  Picture p = HintPanel();
  // What a tap does, without a word: a snake heading up in the middle turns
  // towards a tap ripple on either side of its head.
  for (const auto& [offset, colour] : {std::pair{-0.015f, kHintShadow}, std::pair{0.0f, kHint}}) {
    const float y = offset;
    p.RoundRect({0, y - 0.72f}, {0.26f, 0.9f}, 0.13f, WithAlpha(colour, colour.a * 0.7f));
    p.Circle({0, y}, 0.2f, colour);
    for (float side : {-1.0f, 1.0f}) {
      p.Line({side * 0.3f, y}, {side * 0.86f, y}, 0.06f, colour);
      p.Polygon({{side * 1.06f, y}, {side * 0.84f, y + 0.15f}, {side * 0.84f, y - 0.15f}}, colour);
      const Vec2 tap{side * 1.62f, y};
      p.Circle(tap, 0.1f, colour);
      p.Ring(tap, 0.3f, 0.04f, colour);
      p.Ring(tap, 0.5f, 0.03f, WithAlpha(colour, colour.a * 0.6f));
    }
  }
  // The head's eyes, looking the way it goes.
  for (float side : {-1.0f, 1.0f}) p.Circle({side * 0.08f, 0.07f}, 0.035f, kHintShadow);
  return p;
}

// A key cap of `size` at `at` with its shadow; `glyph` draws its symbol.
template <class Glyph>
void KeyCap(Picture& p, Vec2 at, Vec2 size, Glyph glyph) {
  p.RoundRect({at.x, at.y - 0.03f}, size, 0.08f, kHintShadow);
  p.RoundRect(at, size, 0.08f, WithAlpha(kHint, 0.9f));
  p.RoundRect({at.x, at.y + 0.02f}, {size.x - 0.08f, size.y - 0.1f}, 0.06f,
              engine::Rgb(0x1B2130, 0.55f));
  glyph(p, at);
}

// The keyboard's controls, shown instead of the touch hints when the last
// input came from keys: four arrow caps (steer) and an Escape cap with the
// pause sign (pause). The words under them are text objects of the scene.
Picture KeysArea() {
  Picture p = HintPanel();
  constexpr float kCap = 0.62f, kGapX = 0.7f;
  const Vec2 arrows{-0.85f, 0.05f};
  const auto arrow = [](int turn) {
    return [turn](Picture& pic, Vec2 at) {
      Picture a;
      a.Polygon({{0.16f, 0}, {-0.1f, 0.17f}, {-0.1f, -0.17f}}, kHint);
      Append(pic, Rotated(a, turn), {at.x, at.y + 0.02f});
    };
  };
  KeyCap(p, {arrows.x, arrows.y + kGapX / 2 + 0.03f}, {kCap, kCap}, arrow(1));
  KeyCap(p, {arrows.x - kGapX, arrows.y - kGapX / 2}, {kCap, kCap}, arrow(2));
  KeyCap(p, {arrows.x, arrows.y - kGapX / 2}, {kCap, kCap}, arrow(3));
  KeyCap(p, {arrows.x + kGapX, arrows.y - kGapX / 2}, {kCap, kCap}, arrow(0));
  KeyCap(p, {1.5f, arrows.y}, {0.9f, kCap}, [](Picture& pic, Vec2 at) {
    pic.Rect({at.x - 0.07f, at.y + 0.02f}, {0.07f, 0.26f}, kHint);
    pic.Rect({at.x + 0.07f, at.y + 0.02f}, {0.07f, 0.26f}, kHint);
  });
  return p;
}

}  // namespace

void RegisterHud(engine::Pictures& pictures) {
  pictures.Add("hud/button/right", [=] { return ArrowButton(0); });
  pictures.Add("hud/button/up", [=] { return ArrowButton(1); });
  pictures.Add("hud/button/left", [=] { return ArrowButton(2); });
  pictures.Add("hud/button/down", [=] { return ArrowButton(3); });
  pictures.Add("hud/button/pause", [=] { return PauseButton(); });
  pictures.Add("hud/countdown", [=] { return Countdown(); });
  pictures.Add("hud/swipe_area", [=] { return SwipeArea(); });
  pictures.Add("hud/tap_area", [=] { return TapArea(); });
  pictures.Add("hud/keys_area", [=] { return KeysArea(); });
}

}  // namespace art::kit
