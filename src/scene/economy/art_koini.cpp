/*
 * Draws the economy's pictures from plain shapes and registers each under its name. A builder
 * makes a Picture, sets its size and adds shapes around a centre at the origin; the order of the
 * calls matters, since glosses, faces and symbols are laid over the shapes before them. The round
 * badges share one builder, which takes the colour and a function that adds the symbol.
 * RegisterKoini ties the names to these builders, and the shop's scene asks for the pictures by
 * those names.
 */
#include "scene/economy/art_koini.h"

#include <string>

#include "scene/art/art_kit.h"
#include "scene/art/art_ui.h"

namespace art::koini {

namespace {

using engine::Color;
using engine::Picture;
using engine::Rgb;
using engine::Vec2;
namespace boja = art::ui::boja;

const Color kBelo = Rgb(boja::kBela);

// One coin of radius `r` at `c`: its rim, its face, a star.
void Novcic(Picture& p, Vec2 c, float r) {
  // The measures below are for r = 0.24, where k is 1. A heap coin of r = 0.34 has a k of about
  // 1.42, so its face grows from 0.19 to about 0.27 and the star with it.
  const float k = r / 0.24f;
  // Drawn first and set a little lower, so that only its lower edge shows, as the coin's
  // thickness.
  p.Circle({c.x, c.y - 0.02f * k}, r, Rgb(0x9A6A10));
  p.Circle(c, r, Rgb(0xE8A91C));
  p.Circle(c, 0.19f * k, Rgb(boja::kZlatna));
  p.Ring(c, 0.19f * k, 0.025f * k, Rgb(0xE8A91C));
  p.Polygon(kit::Star(c, 0.12f * k, 0.05f * k, 5, 90), Rgb(0xFFF1B8));
}

Picture Koin() {
  Picture p;
  p.size = {0.5f, 0.5f};
  Novcic(p, {0, 0}, 0.24f);
  p.Circle({-0.08f, 0.1f}, 0.04f, Rgb(0xFFFFFF, 0.5f));
  return p;
}

Picture Brojac() {
  Picture p;
  p.size = {1.9f, 0.62f};
  // The radius 0.28 is half of 0.56, so the ends are half circles; the shadow, 0.03 lower, reaches
  // -0.31, the edge of the 0.62 picture.
  p.RoundRect({0, -0.03f}, {1.86f, 0.56f}, 0.28f, Rgb(0x000000, 0.3f));
  p.RoundRect({0, 0}, {1.86f, 0.56f}, 0.28f, Rgb(0x0E1430, 0.78f));
  p.RoundRect({0, 0.13f}, {1.6f, 0.16f}, 0.08f, Rgb(0xFFFFFF, 0.06f));
  return p;
}

// A round badge in `boja` with a white symbol drawn by `simbol`.
template <class F>
Picture Znacka(unsigned boja, F simbol) {
  Picture p;
  p.size = {0.78f, 0.78f};
  p.Circle({0, -0.025f}, 0.37f, Rgb(0x000000, 0.3f));
  p.Circle({0, 0}, 0.37f, Rgb(boja));
  p.Circle({0, 0.12f}, 0.26f, Rgb(0xFFFFFF, 0.08f));
  // Called last so that the symbol lies over the disc and its gloss; it works in the same units,
  // where the disc's radius is 0.37.
  simbol(p);
  return p;
}

void Igraj(Picture& p) {
  p.Polygon({{-0.1f, 0.15f}, {0.17f, 0}, {-0.1f, -0.15f}}, kBelo);
}

void Osoba(Picture& p, Vec2 c, float k) {
  p.Circle({c.x, c.y + 0.09f * k}, 0.075f * k, kBelo);
  p.RoundRect({c.x, c.y - 0.08f * k}, {0.24f * k, 0.14f * k}, 0.07f * k, kBelo);
}

// Three dots: something is on its way.
void Tacke(Picture& p) {
  for (float x : {-0.12f, 0.0f, 0.12f}) p.Circle({x, 0}, 0.045f, kBelo);
}

void Srce(Picture& p) {
  p.Circle({-0.075f, 0.05f}, 0.09f, kBelo);
  p.Circle({0.075f, 0.05f}, 0.09f, kBelo);
  p.Polygon({{-0.16f, 0.02f}, {0.16f, 0.02f}, {0, -0.17f}}, kBelo);
}

void Palac(Picture& p) {
  p.RoundRect({0.03f, -0.04f}, {0.2f, 0.2f}, 0.05f, kBelo);
  p.RoundRect({-0.13f, -0.05f}, {0.07f, 0.18f}, 0.02f, kBelo);
  p.Polygon({{-0.04f, 0.05f}, {0.02f, 0.18f}, {0.08f, 0.16f}, {0.06f, 0.05f}}, kBelo);
}

void Plus(Picture& p, Vec2 c) {
  p.Rect(c, {0.13f, 0.035f}, kBelo);
  p.Rect(c, {0.035f, 0.13f}, kBelo);
}

void Oblacic(Picture& p) {
  p.RoundRect({0, 0.03f}, {0.34f, 0.24f}, 0.09f, kBelo);
  p.Polygon({{-0.08f, -0.08f}, {-0.13f, -0.17f}, {0.0f, -0.08f}}, kBelo);
  // The dots repeat the colour of the tweet badge, so they look like holes in the bubble; change
  // both together.
  for (float x : {-0.08f, 0.0f, 0.08f}) p.Circle({x, 0.03f}, 0.025f, Rgb(0x1DA1F2));
}

void Deli(Picture& p) {
  p.Circle({0.1f, 0.11f}, 0.055f, kBelo);
  p.Circle({0.1f, -0.11f}, 0.055f, kBelo);
  p.Circle({-0.1f, 0}, 0.055f, kBelo);
  p.Line({-0.1f, 0}, {0.1f, 0.11f}, 0.03f, kBelo);
  p.Line({-0.1f, 0}, {0.1f, -0.11f}, 0.03f, kBelo);
}

void Kanal(Picture& p) {
  p.RoundRect({0, 0}, {0.34f, 0.24f}, 0.07f, kBelo);
  // The same red as the youtube badge in RegisterKoini, so the triangle reads as cut out.
  p.Polygon({{-0.05f, 0.07f}, {0.08f, 0}, {-0.05f, -0.07f}}, Rgb(0xE53935));
}

void Cetiri(Picture& p) {
  for (float x : {-0.07f, 0.07f}) {
    for (float y : {-0.07f, 0.07f}) p.RoundRect({x, y}, {0.11f, 0.11f}, 0.03f, kBelo);
  }
}

Picture Red() {
  Picture p;
  p.size = {4.9f, 1.0f};
  p.RoundRect({0, -0.04f}, {4.86f, 0.92f}, 0.22f, Rgb(0x000000, 0.28f));
  p.RoundRect({0, 0}, {4.86f, 0.92f}, 0.22f, Rgb(0x34447A, 0.92f));
  p.RoundRect({0, 0.2f}, {4.6f, 0.3f}, 0.14f, Rgb(0xFFFFFF, 0.05f));
  return p;
}

// The shop's header band: the menus' sky, a gold edge under it.
Picture Zaglavlje() {
  Picture p;
  p.size = {5.625f, 3.4f};
  kit::VerticalGradient(p, {0, 0.03f}, {5.625f, 3.34f}, Rgb(boja::kNeboGore), Rgb(0x24315F), 10);
  p.Rect({0, -1.66f}, {5.625f, 0.08f}, Rgb(0x000000, 0.3f));
  p.Rect({0, -1.63f}, {5.625f, 0.04f}, Rgb(boja::kZlatna, 0.7f));
  return p;
}

// The panel the list's entries sit on.
Picture Ploca() {
  Picture p;
  p.size = {5.3f, 6.55f};
  // 0.03 larger than the inner panel on each side, with a radius larger by the same 0.03, so the
  // border stays even round the corners.
  p.RoundRect({0, 0}, {5.26f, 6.52f}, 0.3f, Rgb(0x8C97C4, 0.35f));
  p.RoundRect({0, 0}, {5.2f, 6.46f}, 0.27f, Rgb(0x0E1430, 0.55f));
  return p;
}

// A heap of coins with a glow and sparkles, where a short list leaves room.
Picture Blago() {
  Picture p;
  p.size = {3.0f, 2.4f};
  p.Circle({0, 0}, 1.15f, Rgb(boja::kZlatna, 0.06f));
  p.Circle({0, 0}, 0.85f, Rgb(boja::kZlatna, 0.08f));
  const Vec2 koini[] = {{-0.62f, -0.55f}, {0, -0.6f},     {0.62f, -0.55f},
                        {-0.31f, -0.1f},  {0.31f, -0.1f}, {0, 0.35f}};
  // Centres in a row are 0.62 apart and the coins 0.68 wide, so neighbours overlap; the bottom row
  // comes first and the upper ones rest on it.
  for (Vec2 c : koini) Novcic(p, c, 0.34f);
  for (Vec2 c : {Vec2{-1.05f, 0.55f}, Vec2{1.0f, 0.75f}, Vec2{0.75f, 0.2f}}) {
    p.Polygon(kit::Star(c, 0.13f, 0.03f, 4, 90), Rgb(0xFFF1B8, 0.85f));
  }
  return p;
}

Picture Divider() {
  Picture p;
  p.size = {4.3f, 0.04f};
  p.RoundRect({0, 0}, {4.3f, 0.03f}, 0.015f, Rgb(boja::kZlatna, 0.55f));
  return p;
}

// A person with a plus beside: one more to invite or to follow.
void OsobaIPlus(Picture& p) {
  Osoba(p, {-0.04f, 0}, 1);
  Plus(p, {0.15f, 0.08f});
}

}  // namespace

// NapraviStavku builds a badge's name from "ui/shop/" and the entry's `ikona`, so a name changed
// here must change there too.
void RegisterKoini(engine::Pictures& pictures) {
  pictures.Add("ui/koin", [=] { return Koin(); });
  pictures.Add("ui/koin/brojac", [=] { return Brojac(); });
  pictures.Add("ui/shop/video", [=] { return Znacka(0x3CC46A, Igraj); });
  pictures.Add("ui/shop/videoceka", [=] { return Znacka(0x5C6690, Tacke); });
  pictures.Add("ui/shop/invite", [=] { return Znacka(0x8E6CF0, OsobaIPlus); });
  pictures.Add("ui/shop/like", [=] { return Znacka(0x3D6FD8, Palac); });
  pictures.Add("ui/shop/likegame", [=] { return Znacka(0xF0508C, Srce); });
  pictures.Add("ui/shop/follow", [=] { return Znacka(0x1DA1F2, OsobaIPlus); });
  pictures.Add("ui/shop/tweet", [=] { return Znacka(0x1DA1F2, Oblacic); });
  pictures.Add("ui/shop/share", [=] { return Znacka(0xFF8A3D, Deli); });
  pictures.Add("ui/shop/vk", [=] {
    // At 0.85 the bodies span -0.182 to 0.022 and -0.012 to 0.192, so the two white figures
    // overlap slightly and join.
    return Znacka(0x4A76A8, [](Picture& p) {
      Osoba(p, {-0.08f, -0.01f}, 0.85f);
      Osoba(p, {0.09f, -0.01f}, 0.85f);
    });
  });
  pictures.Add("ui/shop/youtube", [=] { return Znacka(0xE53935, Kanal); });
  pictures.Add("ui/shop/minigames", [=] { return Znacka(0x3D8EF0, Cetiri); });
  pictures.Add("ui/shop/red", [=] { return Red(); });
  pictures.Add("ui/shop/divider", [=] { return Divider(); });
  pictures.Add("ui/shop/zaglavlje", [=] { return Zaglavlje(); });
  pictures.Add("ui/shop/ploca", [=] { return Ploca(); });
  pictures.Add("ui/shop/blago", [=] { return Blago(); });
}

}  // namespace art::koini
