#include "scene/art/art_dostignuca.h"

#include "scene/art/art_kit.h"
#include "scene/art/art_ui.h"

namespace art::dostignuca {

namespace {

using engine::Color;
using engine::Picture;
using engine::Rgb;
using engine::Vec2;

constexpr float kStrana = 0.62f;

// The sign of achievement `i`, in `c` on a disc of radius 0.31.
void Znak(Picture& p, int i, Color c, Color pozadina) {
  switch (i) {
    case 0:
    case 1:
    case 2: {
      // A piece of food with one, two or three stars under it.
      p.Circle({0, 0.05f}, 0.12f, c);
      p.Line({0.0f, 0.16f}, {0.05f, 0.22f}, 0.03f, c);
      const int zvezde = i + 1;
      for (int z = 0; z < zvezde; ++z) {
        const float x = (static_cast<float>(z) - static_cast<float>(zvezde - 1) / 2) * 0.12f;
        p.Polygon(kit::Star({x, -0.15f}, 0.055f, 0.024f, 5, 90), c);
      }
      break;
    }
    case 3:
      // A video's play sign inside a turning arrow: a second chance.
      p.Polygon(kit::ArcBand({0, 0}, 0.14f, 0.19f, 70, 380, 24), c);
      p.Polygon({{0.04f, 0.24f}, {0.16f, 0.17f}, {0.04f, 0.1f}}, c);
      p.Polygon({{-0.05f, 0.08f}, {0.08f, 0}, {-0.05f, -0.08f}}, c);
      break;
    case 4:
      // Three foods at once.
      for (const Vec2 m : {Vec2{0, 0.09f}, Vec2{-0.1f, -0.08f}, Vec2{0.1f, -0.08f}}) {
        p.Circle(m, 0.075f, c);
      }
      break;
    case 5:
      // A snake in a ring, its head at its tail.
      p.Polygon(kit::ArcBand({0, 0}, 0.11f, 0.18f, 110, 420, 28), c);
      p.Circle({-0.06f, 0.14f}, 0.06f, c);
      p.Circle({-0.07f, 0.16f}, 0.015f, pozadina);
      break;
    default:
      // A stack of coins.
      for (int k = 0; k < 3; ++k) {
        const float y = -0.12f + 0.08f * static_cast<float>(k);
        p.RoundRect({0, y}, {0.3f, 0.07f}, 0.03f, c);
        p.Rect({0, y - 0.005f}, {0.22f, 0.012f}, pozadina);
      }
      break;
  }
}

Picture Znacka(int i, bool otkljucano) {
  Picture p;
  p.size = {kStrana, kStrana};
  if (otkljucano) {
    p.Circle({0, -0.015f}, 0.3f, Rgb(0x000000, 0.18f));
    p.Circle({0, 0}, 0.3f, Rgb(0xE9A21F));
    p.Circle({0, 0}, 0.26f, Rgb(ui::boja::kZlatna));
    p.Ring({0, 0}, 0.26f, 0.02f, Rgb(0xFFF1B8));
    Znak(p, i, Rgb(0x8A4B08), Rgb(ui::boja::kZlatna));
  } else {
    p.Circle({0, 0}, 0.3f, Rgb(0xD9D4C8));
    p.Ring({0, 0}, 0.3f, 0.025f, Rgb(0xBDB6A6));
    Znak(p, i, Rgb(0xA39C8C), Rgb(0xD9D4C8));
    // A small lock at the lower right.
    p.Circle({0.19f, -0.19f}, 0.11f, Rgb(ui::boja::kBledo));
    p.Ring({0.19f, -0.15f}, 0.045f, 0.02f, Rgb(ui::boja::kBela));
    p.RoundRect({0.19f, -0.21f}, {0.1f, 0.075f}, 0.015f, Rgb(ui::boja::kBela));
  }
  return p;
}

}  // namespace

std::string Ime(int i, bool otkljucano) {
  const std::string ime = "ui/dostignuce/" + std::to_string(i);
  return otkljucano ? ime : ime + "/zakljucano";
}

void Registruj(engine::Pictures& pictures) {
  for (int i = 0; i < kBroj; ++i) {
    for (const bool otkljucano : {true, false}) {
      if (!pictures.Has(Ime(i, otkljucano))) {
        pictures.Add(Ime(i, otkljucano), [=] { return Znacka(i, otkljucano); });
      }
    }
  }
}

}  // namespace art::dostignuca
