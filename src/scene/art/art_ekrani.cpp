#include "scene/art/art_ekrani.h"

#include <cmath>
#include <string>
#include <vector>

#include "scene/art/art_kit.h"
#include "scene/art/art_ui.h"

namespace art::ui {

namespace {

using engine::Color;
using engine::Picture;
using engine::Rgb;
using engine::Vec2;
const Color kBelo = Rgb(boja::kBela);
const Color kSenka = Rgb(0x000000, 0.28f);
constexpr float kPi = 3.14159265f;

Picture Ikona(const std::string& ime) {
  Picture p;
  p.size = {0.56f, 0.56f};
  const Color c = kBelo;
  if (ime == "facebook") {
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
  if (tip == 2) {
    const Vec2 mesta[4] = {{0, 0.25f}, {0, -0.25f}, {-0.25f, 0}, {0.25f, 0}};
    for (int i = 0; i < 4; ++i) {
      p.RoundRect(mesta[i], {0.22f, 0.22f}, 0.05f, Rgb(boja::kPlava));
      const float ugao = (i == 0 ? 90.0f : i == 1 ? 270.0f : i == 2 ? 180.0f : 0.0f) * kPi / 180;
      const Vec2 c = mesta[i];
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
      p.Ring({0.15f, y}, 0.1f, 0.025f, kBelo);
      p.Circle({0.15f, y}, 0.04f, kBelo);
    }
  }
  return p;
}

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
    p.Polygon(kit::ArcBand({0, -0.3f}, 0.15f, 0.21f, 35, 145, 16), oko);
  } else if (raspolozenje == 1) {
    p.RoundRect({0, -0.16f}, {0.3f, 0.06f}, 0.03f, oko);
  } else {
    p.Polygon(kit::ArcBand({0, -0.04f}, 0.0f, 0.24f, 200, 340, 16), oko);
    p.Polygon(kit::ArcBand({0, -0.04f}, 0.0f, 0.14f, 220, 320, 12), Rgb(0xFF6B81));
  }
  return p;
}

// Horizontal (or vertical) bands of `boje` with relative widths `delovi`.
void Pruge(Picture& p, const std::vector<unsigned>& boje, const std::vector<float>& delovi,
           bool uspravne) {
  float ukupno = 0;
  for (float d : delovi) ukupno += d;
  const float duzina = uspravne ? p.size.x : p.size.y;
  float pocetak = -duzina / 2;
  for (size_t i = 0; i < boje.size(); ++i) {
    const float w = duzina * delovi[i] / ukupno;
    const float c = pocetak + w / 2;
    if (uspravne) {
      p.Rect({c, 0}, {w + 0.002f, p.size.y}, Rgb(boje[i]));
    } else {
      p.Rect({0, -c}, {p.size.x, w + 0.002f}, Rgb(boje[i]));
    }
    pocetak += w;
  }
}

void Jednako(Picture& p, const std::vector<unsigned>& boje, bool uspravne) {
  Pruge(p, boje, std::vector<float>(boje.size(), 1.0f), uspravne);
}

// A Nordic cross of `boja` and `sirina`, its upright set towards the hoist.
void SkandinavskiKrst(Picture& p, unsigned boja, float sirina) {
  p.Rect({0, 0}, {p.size.x, sirina}, Rgb(boja));
  p.Rect({-0.12f, 0}, {sirina, p.size.y}, Rgb(boja));
}

Picture Zastava(int i) {
  Picture p;
  p.size = {0.9f, 0.6f};
  const float w = p.size.x, h = p.size.y;
  switch (i) {
    case 0: {  // the Union flag
      p.Rect({0, 0}, p.size, Rgb(0x012169));
      p.Line({-w / 2, -h / 2}, {w / 2, h / 2}, 0.12f, kBelo);
      p.Line({-w / 2, h / 2}, {w / 2, -h / 2}, 0.12f, kBelo);
      p.Line({-w / 2, -h / 2}, {w / 2, h / 2}, 0.04f, Rgb(0xC8102E));
      p.Line({-w / 2, h / 2}, {w / 2, -h / 2}, 0.04f, Rgb(0xC8102E));
      p.Rect({0, 0}, {w, 0.18f}, kBelo);
      p.Rect({0, 0}, {0.18f, h}, kBelo);
      p.Rect({0, 0}, {w, 0.1f}, Rgb(0xC8102E));
      p.Rect({0, 0}, {0.1f, h}, Rgb(0xC8102E));
      break;
    }
    case 1:
      Jednako(p, {0x0055A4, 0xFFFFFF, 0xEF4135}, true);
      break;
    case 2:
      Pruge(p, {0xAA151B, 0xF1BF00, 0xAA151B}, {1, 2, 1}, false);
      break;
    case 3:
      Jednako(p, {0xFFFFFF, 0x0039A6, 0xD52B1E}, false);
      break;
    case 4:  // Brazil
      p.Rect({0, 0}, p.size, Rgb(0x009C3B));
      p.Polygon({{0, 0.25f}, {0.37f, 0}, {0, -0.25f}, {-0.37f, 0}}, Rgb(0xFFDF00));
      p.Circle({0, 0}, 0.13f, Rgb(0x002776));
      p.Polygon(kit::ArcBand({0.05f, -0.16f}, 0.17f, 0.195f, 100, 150, 10), kBelo);
      break;
    case 5:
      Jednako(p, {0x000000, 0xDD0000, 0xFFCE00}, false);
      break;
    case 6:  // green, with a white line of script and a blade below it
      p.Rect({0, 0}, p.size, Rgb(0x006C35));
      p.RoundRect({0, 0.07f}, {0.5f, 0.07f}, 0.03f, kBelo);
      p.Rect({0.02f, -0.12f}, {0.46f, 0.025f}, kBelo);
      p.Rect({-0.22f, -0.12f}, {0.025f, 0.07f}, kBelo);
      break;
    case 7:
      Jednako(p, {0xAE1C28, 0xFFFFFF, 0x21468B}, false);
      break;
    case 8:  // Turkey
      p.Rect({0, 0}, p.size, Rgb(0xE30A17));
      p.Circle({-0.12f, 0}, 0.15f, kBelo);
      p.Circle({-0.085f, 0}, 0.12f, Rgb(0xE30A17));
      p.Polygon(kit::Star({0.1f, 0}, 0.07f, 0.03f, 5, 180), kBelo);
      break;
    case 9:
      p.Rect({0, 0}, p.size, Rgb(0xC8102E));
      SkandinavskiKrst(p, 0xFFFFFF, 0.09f);
      break;
    case 10:
      Jednako(p, {0x009246, 0xFFFFFF, 0xCE2B37}, true);
      break;
    case 11:
      p.Rect({0, 0}, p.size, Rgb(0xDA251D));
      p.Polygon(kit::Star({0, 0}, 0.18f, 0.07f, 5, 90), Rgb(0xFFFF00));
      break;
    case 12: {  // Malaysia
      std::vector<unsigned> pruge;
      for (int k = 0; k < 14; ++k) pruge.push_back(k % 2 == 0 ? 0xCC0001 : 0xFFFFFF);
      Jednako(p, pruge, false);
      p.Rect({-w / 4, h / 4}, {w / 2, h / 2 + 0.02f}, Rgb(0x010066));
      p.Circle({-0.26f, 0.15f}, 0.09f, Rgb(0xFFCC00));
      p.Circle({-0.24f, 0.15f}, 0.075f, Rgb(0x010066));
      p.Polygon(kit::Star({-0.1f, 0.15f}, 0.07f, 0.03f, 14, 90), Rgb(0xFFCC00));
      break;
    }
    case 13:
      Jednako(p, {0xFF0000, 0xFFFFFF}, false);
      break;
    case 14:
      Pruge(p, {0xA51931, 0xF4F5F8, 0x2D2A4A, 0xF4F5F8, 0xA51931}, {1, 1, 2, 1, 1}, false);
      break;
    case 15:
      Jednako(p, {0xFFFFFF, 0xDC143C}, false);
      break;
    case 16:
      Jednako(p, {0xC6363C, 0x0C4076, 0xFFFFFF}, false);
      break;
    case 17:  // Croatia, with its chequered shield
      Jednako(p, {0xFF0000, 0xFFFFFF, 0x171796}, false);
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
          p.Rect({-0.09f + 0.06f * static_cast<float>(x), 0.06f - 0.06f * static_cast<float>(y)},
                 {0.06f, 0.06f}, Rgb((x + y) % 2 == 0 ? 0xFF0000 : 0xFFFFFF));
        }
      }
      break;
    case 18: {  // Greece
      std::vector<unsigned> pruge;
      for (int k = 0; k < 9; ++k) pruge.push_back(k % 2 == 0 ? 0x0D5EAF : 0xFFFFFF);
      Jednako(p, pruge, false);
      const float c = h * 5 / 9;
      p.Rect({-w / 2 + c / 2, h / 2 - c / 2}, {c, c}, Rgb(0x0D5EAF));
      p.Rect({-w / 2 + c / 2, h / 2 - c / 2}, {c, h / 9}, kBelo);
      p.Rect({-w / 2 + c / 2, h / 2 - c / 2}, {h / 9, c}, kBelo);
      break;
    }
    case 19:  // Czechia
      Jednako(p, {0xFFFFFF, 0xD7141A}, false);
      p.Polygon({{-w / 2, h / 2}, {0, 0}, {-w / 2, -h / 2}}, Rgb(0x11457E));
      break;
    case 20:
      Jednako(p, {0xCE2939, 0xFFFFFF, 0x477050}, false);
      break;
    case 21:  // China
      p.Rect({0, 0}, p.size, Rgb(0xEE1C25));
      p.Polygon(kit::Star({-0.29f, 0.14f}, 0.09f, 0.035f, 5, 90), Rgb(0xFFFF00));
      for (const Vec2 c :
           {Vec2{-0.15f, 0.24f}, Vec2{-0.11f, 0.17f}, Vec2{-0.11f, 0.08f}, Vec2{-0.15f, 0.02f}}) {
        p.Polygon(kit::Star(c, 0.03f, 0.012f, 5, 90), Rgb(0xFFFF00));
      }
      break;
    case 22:
      p.Rect({0, 0}, p.size, kBelo);
      p.Circle({0, 0}, 0.17f, Rgb(0xBC002D));
      break;
    case 23:
      p.Rect({0, 0}, p.size, Rgb(0xBA0C2F));
      SkandinavskiKrst(p, 0xFFFFFF, 0.13f);
      SkandinavskiKrst(p, 0x00205B, 0.065f);
      break;
    case 24:
      p.Rect({0, 0}, p.size, Rgb(0x006AA7));
      SkandinavskiKrst(p, 0xFECC00, 0.1f);
      break;
    case 25:
      Jednako(p, {0x002B7F, 0xFCD116, 0xCE1126}, true);
      break;
    case 26: {  // Korea
      p.Rect({0, 0}, p.size, kBelo);
      p.Circle({0, 0}, 0.13f, Rgb(0x003478));
      p.Polygon(kit::ArcBand({0, 0}, 0.0f, 0.13f, 0, 180, 20), Rgb(0xCD2E3A));
      p.Circle({-0.065f, 0}, 0.065f, Rgb(0xCD2E3A));
      p.Circle({0.065f, 0}, 0.065f, Rgb(0x003478));
      const Vec2 kutovi[4] = {{-0.3f, 0.18f}, {0.3f, 0.18f}, {-0.3f, -0.18f}, {0.3f, -0.18f}};
      for (const Vec2 k : kutovi) {
        for (int r = 0; r < 3; ++r) {
          p.Rect({k.x, k.y - 0.035f + 0.035f * static_cast<float>(r)}, {0.1f, 0.022f},
                 Rgb(0x000000));
        }
      }
      break;
    }
    default:
      p.Rect({0, 0}, p.size, Rgb(0x888888));
  }
  // A thin light frame, so that white flags stand out on white.
  p.Rect({0, h / 2 - 0.005f}, {w, 0.01f}, Rgb(0x000000, 0.15f));
  p.Rect({0, -h / 2 + 0.005f}, {w, 0.01f}, Rgb(0x000000, 0.15f));
  p.Rect({-w / 2 + 0.005f, 0}, {0.01f, h}, Rgb(0x000000, 0.15f));
  p.Rect({w / 2 - 0.005f, 0}, {0.01f, h}, Rgb(0x000000, 0.15f));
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
  for (const char* ime :
       {"facebook", "twitter", "video", "sound", "vibration", "notifications", "controls",
        "language", "privacy", "credits", "signin", "signout", "star"}) {
    pictures.Add(std::string("ui/ikona/") + ime, Ikona(ime));
  }
  pictures.Add("ui/prekidac/zeleno", Prekidac(true));
  pictures.Add("ui/prekidac/crveno", Prekidac(false));
  pictures.Add("ui/prekidac/dugme", Dugmence());
  for (int i = 0; i < 3; ++i) pictures.Add("ui/kontrole/" + std::to_string(i), Kontrole(i));
  const char* lica[] = {"tuzno", "normalno", "srecno"};
  for (int i = 0; i < 3; ++i) pictures.Add(std::string("ui/lice/") + lica[i], Lice(i));
  for (int i = 0; i < kBrojZastava; ++i)
    pictures.Add("ui/zastava/" + std::to_string(i), Zastava(i));
  pictures.Add("ui/red", Red());
  pictures.Add("ui/zaglavlje", Zaglavlje());
}

}  // namespace art::ui
