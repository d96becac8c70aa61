/*
 * Draws the flat symbols and controls of several menu screens from plain shapes, each in its own
 * small picture with the origin at the centre and y pointing up. RegisterEkrani is the only entry
 * point: it pairs each picture name with a lambda, and that lambda calls one of the drawing
 * functions when it is run. Those functions share nothing but the colour constants and take a
 * name, a flag or a small number to choose the variant. Shapes are layered in call order, so
 * shadows and edges have to come before the faces they lie under.
 */
#include "scene/art/art_ekrani.h"

#include <cmath>
#include <string>
#include <vector>

#include "scene/art/art_kit.h"
#include "scene/art/art_ui.h"
#include "scene/art/palette.h"

namespace art::ui {

namespace {

using engine::Color;
using engine::Picture;
using engine::Rgb;
using engine::Vec2;
const Color kBelo = Rgb(boja::kBela);
const Color kSenka = palette::kShadow;
constexpr float kPi = 3.14159265f;

// Picks the strokes by comparing the name; a name with no branch gives an empty picture of the
// usual size. Inner details are painted in kPlava rather than cut out, so they read as holes only
// on a ground of that same blue.
Picture Ikona(const std::string& ime) {
  Picture p;
  p.size = {0.56f, 0.56f};
  const Color c = kBelo;
  if (ime == "facebook") {
    // The hook is a quarter ring that ends at x = 0.08, covering y from 0.13 to 0.2; the next
    // rectangle starts at that x with the same height, so the two join without a step.
    p.Polygon(kit::ArcBand({0.08f, 0.1f}, 0.03f, 0.1f, 90, 180, 12), c);
    p.Rect({0.11f, 0.165f}, {0.06f, 0.07f}, c);
    p.Rect({-0.02f, -0.06f}, {0.07f, 0.34f}, c);
    p.Rect({0.0f, 0.02f}, {0.2f, 0.06f}, c);
  } else if (ime == "twitter") {
    p.Polygon(kit::Ellipse({-0.02f, -0.03f}, {0.17f, 0.12f}, 24), c);
    p.Circle({0.11f, 0.07f}, 0.08f, c);
    p.Polygon({{0.17f, 0.11f}, {0.26f, 0.1f}, {0.18f, 0.04f}}, c);
    p.Polygon({{-0.1f, 0.0f}, {-0.25f, 0.14f}, {-0.02f, 0.06f}}, c);
    p.Polygon({{-0.16f, -0.06f}, {-0.26f, -0.02f}, {-0.14f, -0.12f}}, c);
  } else if (ime == "video") {
    p.RoundRect({-0.05f, 0}, {0.3f, 0.24f}, 0.05f, c);
    p.Polygon({{0.1f, 0}, {0.24f, 0.1f}, {0.24f, -0.1f}}, c);
  } else if (ime == "sound") {
    p.Rect({-0.16f, 0}, {0.1f, 0.14f}, c);
    p.Polygon({{-0.14f, 0.07f}, {0.0f, 0.19f}, {0.0f, -0.19f}, {-0.14f, -0.07f}}, c);
    p.Polygon(kit::ArcBand({0.02f, 0}, 0.08f, 0.12f, -50, 50, 10), c);
    p.Polygon(kit::ArcBand({0.02f, 0}, 0.17f, 0.21f, -50, 50, 12), c);
  } else if (ime == "vibration") {
    p.RoundRect({0, 0}, {0.18f, 0.32f}, 0.04f, c);
    p.Rect({0, 0.01f}, {0.12f, 0.22f}, Rgb(boja::kPlava));
    for (float s : {-1.0f, 1.0f}) {
      p.Line({s * 0.15f, 0.1f}, {s * 0.2f, 0.04f}, 0.03f, c);
      p.Line({s * 0.2f, 0.04f}, {s * 0.15f, -0.02f}, 0.03f, c);
      p.Line({s * 0.15f, -0.02f}, {s * 0.2f, -0.08f}, 0.03f, c);
    }
  } else if (ime == "notifications") {
    // An inner radius of 0 turns the band into a filled half disc. Its flat side, at y = 0.02 and
    // 0.3 wide, sits exactly on the top edge of the rectangle below.
    p.Polygon(kit::ArcBand({0, 0.02f}, 0.0f, 0.15f, 0, 180, 16), c);
    p.Rect({0, -0.04f}, {0.3f, 0.12f}, c);
    p.RoundRect({0, -0.12f}, {0.38f, 0.05f}, 0.02f, c);
    p.Circle({0, -0.18f}, 0.045f, c);
    p.Circle({0, 0.2f}, 0.03f, c);
  } else if (ime == "controls") {
    p.RoundRect({0, -0.02f}, {0.46f, 0.24f}, 0.1f, c);
    p.Rect({-0.12f, -0.02f}, {0.11f, 0.03f}, Rgb(boja::kPlava));
    p.Rect({-0.12f, -0.02f}, {0.03f, 0.11f}, Rgb(boja::kPlava));
    p.Circle({0.1f, 0.01f}, 0.025f, Rgb(boja::kPlava));
    p.Circle({0.15f, -0.05f}, 0.025f, Rgb(boja::kPlava));
  } else if (ime == "language") {
    p.Ring({0, 0}, 0.2f, 0.035f, c);
    // The smaller blue ellipse laid over the white one leaves only an outline, and the bars must
    // follow it or their middles would be covered.
    p.Polygon(kit::Ellipse({0, 0}, {0.08f, 0.19f}, 20), c);
    p.Polygon(kit::Ellipse({0, 0}, {0.05f, 0.16f}, 20), Rgb(boja::kPlava));
    p.Rect({0, 0}, {0.38f, 0.03f}, c);
    p.Rect({0, 0.1f}, {0.32f, 0.025f}, c);
    p.Rect({0, -0.1f}, {0.32f, 0.025f}, c);
  } else if (ime == "privacy") {
    p.Polygon({{0, 0.23f},
               {0.19f, 0.16f},
               {0.17f, -0.05f},
               {0, -0.23f},
               {-0.17f, -0.05f},
               {-0.19f, 0.16f}},
              c);
    p.Line({-0.08f, 0.0f}, {-0.02f, -0.07f}, 0.045f, Rgb(boja::kPlava));
    p.Line({-0.03f, -0.07f}, {0.09f, 0.08f}, 0.045f, Rgb(boja::kPlava));
  } else if (ime == "credits") {
    p.Circle({0, 0.15f}, 0.05f, c);
    p.RoundRect({0, -0.06f}, {0.09f, 0.26f}, 0.03f, c);
    p.Rect({-0.035f, 0.05f}, {0.09f, 0.04f}, c);
    p.Rect({0, -0.18f}, {0.18f, 0.04f}, c);
  } else if (ime == "signin" || ime == "signout") {
    p.Circle({-0.06f, 0.1f}, 0.09f, c);
    p.Polygon(kit::ArcBand({-0.06f, -0.2f}, 0.0f, 0.17f, 0, 180, 16), c);
    // Both names share the figure and the horizontal bar; signing in adds the upright that makes
    // it a plus, signing out leaves a minus.
    if (ime == "signin") {
      p.Rect({0.17f, -0.02f}, {0.16f, 0.045f}, c);
      p.Rect({0.17f, -0.02f}, {0.045f, 0.16f}, c);
    } else {
      p.Rect({0.17f, -0.02f}, {0.16f, 0.045f}, c);
    }
  } else if (ime == "star") {
    p.Polygon(kit::Star({0, 0.01f}, 0.25f, 0.11f, 5, 90), c);
  }
  return p;
}

// A switch face: a pill, with a check (on) or a cross (off) on the side the
// knob leaves free.
Picture Prekidac(bool ukljucen) {
  Picture p;
  p.size = {1.5f, 0.56f};
  const Color lice = Rgb(ukljucen ? boja::kZelena : 0xE5484D);
  const Color ivica = Rgb(ukljucen ? 0x26914A : 0xA8282D);
  // The darker pill sits 0.03 lower, so only a thin lip of it shows under the face. Its bottom is
  // at -0.03 - 0.25 = -0.28, just the picture's lower edge.
  p.RoundRect({0, -0.03f}, {1.5f, 0.5f}, 0.25f, ivica);
  p.RoundRect({0, 0.0f}, {1.5f, 0.5f}, 0.25f, lice);
  p.RoundRect({0, 0.1f}, {1.3f, 0.16f}, 0.08f, Rgb(0xFFFFFF, 0.18f));
  if (ukljucen) {
    p.Line({-0.5f, 0.0f}, {-0.42f, -0.09f}, 0.06f, kBelo);
    p.Line({-0.43f, -0.09f}, {-0.27f, 0.1f}, 0.06f, kBelo);
  } else {
    p.Line({0.3f, -0.09f}, {0.48f, 0.09f}, 0.06f, kBelo);
    p.Line({0.3f, 0.09f}, {0.48f, -0.09f}, 0.06f, kBelo);
  }
  return p;
}

Picture Dugmence() {
  Picture p;
  p.size = {0.56f, 0.56f};
  p.Circle({0, -0.03f}, 0.25f, kSenka);
  p.Circle({0, 0}, 0.24f, Rgb(0xF4F1EA));
  p.Circle({0, 0.02f}, 0.2f, kBelo);
  return p;
}

// What a control scheme does, on a small board: a swipe, taps beside the
// head, or four arrow buttons.
Picture Kontrole(int tip) {
  Picture p;
  p.size = {1, 1};
  const Color tabla = Rgb(0x2D3B55), zmija = Rgb(boja::kZelena), glava = Rgb(0x8BE6A4);
  p.RoundRect({0, 0}, {1, 1}, 0.16f, tabla);
  // This scheme shows only buttons, so it returns before the snake is drawn.
  if (tip == 2) {
    const Vec2 mesta[4] = {{0, 0.25f}, {0, -0.25f}, {-0.25f, 0}, {0.25f, 0}};
    for (int i = 0; i < 4; ++i) {
      p.RoundRect(mesta[i], {0.22f, 0.22f}, 0.05f, Rgb(boja::kPlava));
      // The angles follow the order of mesta: up, down, left, right. Reordering one without the
      // other would turn arrows the wrong way.
      const float ugao = (i == 0 ? 90.0f : i == 1 ? 270.0f : i == 2 ? 180.0f : 0.0f) * kPi / 180;
      const Vec2 c = mesta[i];
      // A unit vector along the arrow and one square to it let a single triangle serve all four
      // directions. For i = 0 they are about (0, 1) and (-1, 0), so the tip lands at (0, 0.32) and
      // the base corners at (-0.07, 0.2) and (0.07, 0.2).
      const Vec2 napred{std::cos(ugao), std::sin(ugao)}, popreko{-napred.y, napred.x};
      p.Polygon(
          {{c.x + napred.x * 0.07f, c.y + napred.y * 0.07f},
           {c.x - napred.x * 0.05f + popreko.x * 0.07f, c.y - napred.y * 0.05f + popreko.y * 0.07f},
           {c.x - napred.x * 0.05f - popreko.x * 0.07f,
            c.y - napred.y * 0.05f - popreko.y * 0.07f}},
          kBelo);
    }
    return p;
  }
  // A short snake heading right.
  for (int i = 0; i < 3; ++i) {
    p.RoundRect({-0.3f + 0.15f * static_cast<float>(i), -0.05f}, {0.13f, 0.13f}, 0.03f, zmija);
  }
  p.RoundRect({0.15f, -0.05f}, {0.14f, 0.14f}, 0.04f, glava);
  if (tip == 0) {
    // A finger's stroke upwards with its arrow.
    p.Line({0.32f, -0.32f}, {0.32f, 0.24f}, 0.05f, kBelo);
    p.Polygon({{0.32f, 0.38f}, {0.22f, 0.22f}, {0.42f, 0.22f}}, kBelo);
    p.Circle({0.32f, -0.34f}, 0.06f, kBelo);
  } else {
    // Taps above and below the head.
    for (float y : {0.25f, -0.35f}) {
      // The head is at y = -0.05, so 0.25 and -0.35 put the marks 0.3 away on either side.
      p.Ring({0.15f, y}, 0.1f, 0.025f, kBelo);
      p.Circle({0.15f, y}, 0.04f, kBelo);
    }
  }
  return p;
}

// 0 is the sad face, 1 the neutral one and any other value the happy one.
Picture Lice(int raspolozenje) {
  Picture p;
  p.size = {1, 1};
  p.Circle({0, -0.03f}, 0.46f, Rgb(0xC98A12));
  p.Circle({0, 0}, 0.46f, Rgb(boja::kZlatna));
  p.Circle({-0.08f, 0.1f}, 0.3f, Rgb(0xFFFFFF, 0.12f));
  const Color oko = Rgb(boja::kTamno);
  p.Circle({-0.15f, 0.1f}, 0.06f, oko);
  p.Circle({0.15f, 0.1f}, 0.06f, oko);
  if (raspolozenje == 0) {
    // The arc's centre lies below the mouth and its upper part is used, which bends the corners
    // down.
    p.Polygon(kit::ArcBand({0, -0.3f}, 0.15f, 0.21f, 35, 145, 16), oko);
  } else if (raspolozenje == 1) {
    p.RoundRect({0, -0.16f}, {0.3f, 0.06f}, 0.03f, oko);
  } else {
    // With an inner radius of 0 this is a filled wedge hanging below its centre, an open mouth;
    // the smaller red wedge has to be painted after it.
    p.Polygon(kit::ArcBand({0, -0.04f}, 0.0f, 0.24f, 200, 340, 16), oko);
    p.Polygon(kit::ArcBand({0, -0.04f}, 0.0f, 0.14f, 220, 320, 12), Rgb(0xFF6B81));
  }
  return p;
}

Picture Red() {
  Picture p;
  p.size = {4.9f, 0.86f};
  p.RoundRect({0, -0.04f}, {4.86f, 0.8f}, 0.2f, Rgb(0x000000, 0.3f));
  p.RoundRect({0, 0}, {4.86f, 0.8f}, 0.2f, Rgb(boja::kKartica));
  return p;
}

Picture Zaglavlje() {
  Picture p;
  p.size = {5.625f, 1.5f};
  kit::VerticalGradient(p, {0, 0.04f}, {5.625f, 1.42f}, Rgb(boja::kNeboGore), Rgb(0x24315F), 8);
  p.Rect({0, -0.72f}, {5.625f, 0.06f}, Rgb(0x000000, 0.3f));
  return p;
}

}  // namespace

void RegisterEkrani(engine::Pictures& pictures) {
  // Each entry is both the end of the picture's name and the key Ikona compares, so a new symbol
  // needs an entry here and a branch there. The lambda copies only the pointer, which stays valid
  // because string literals live as long as the program.
  for (const char* ime :
       {"facebook", "twitter", "video", "sound", "vibration", "notifications", "controls",
        "language", "privacy", "credits", "signin", "signout", "star"}) {
    pictures.Add(std::string("ui/ikona/") + ime, [=] { return Ikona(ime); });
  }
  pictures.Add("ui/prekidac/zeleno", [=] { return Prekidac(true); });
  pictures.Add("ui/prekidac/crveno", [=] { return Prekidac(false); });
  pictures.Add("ui/prekidac/dugme", [=] { return Dugmence(); });
  for (int i = 0; i < 3; ++i)
    pictures.Add("ui/kontrole/" + std::to_string(i), [=] { return Kontrole(i); });
  // The position in this list is the number passed to Lice, so the order must match its branches.
  const char* lica[] = {"tuzno", "normalno", "srecno"};
  for (int i = 0; i < 3; ++i)
    pictures.Add(std::string("ui/lice/") + lica[i], [=] { return Lice(i); });
  pictures.Add("ui/red", [=] { return Red(); });
  pictures.Add("ui/zaglavlje", [=] { return Zaglavlje(); });
}

}  // namespace art::ui
