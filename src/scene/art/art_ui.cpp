/*
 * Builds the menus' pictures out of simple shapes and files them in engine::Pictures under string
 * names, which is how the rest of the program refers to them. RegisterUi adds the pictures with
 * fixed names, while Dugme, Kartica and ZaglavljeTeme make a name from their arguments, add the
 * picture if that name is new, and return the name. The name therefore doubles as a cache key, and
 * whatever changes the drawing has to be part of it. Coordinates start at the picture's centre
 * with y upwards, and later shapes cover earlier ones, so the drawing order matters.
 */
#include "scene/art/art_ui.h"

#include <cmath>
#include <cstdio>

#include "scene/art/art_kit.h"
#include "scene/art/palette.h"

namespace art::ui {

namespace {

using engine::Color;
using engine::Picture;
using engine::Rgb;
using engine::Vec2;
// Katanac finds the shapes to recolour by comparing with this exact colour, so the lock icon's
// white parts must keep using it.
const Color kSimbol = Rgb(boja::kBela);
const Color kSenka = palette::kShadow;

// A pill's two colours: lice fills the face, ivica the darker lip that shows below it.
struct Ton {
  Color lice, ivica;
};

Ton TonZa(Vrsta v) {
  switch (v) {
    case Vrsta::Zelena:
      return {Rgb(boja::kZelena), Rgb(0x26914A)};
    case Vrsta::Plava:
      return {Rgb(boja::kPlava), Rgb(0x2563B8)};
    case Vrsta::Narandzasta:
      return {Rgb(boja::kNarandzasta), Rgb(0xC45E22)};
    case Vrsta::Staklo:
      return {Rgb(0x34447A), Rgb(0x1C2650)};
  }
  // Reached only if v holds a value outside the four named ones; such a pill comes out green,
  // matching the fallback in ImeVrste.
  return {Rgb(boja::kZelena), Rgb(0x26914A)};
}

// This text becomes part of the button's picture name, so two kinds must not share a word, or the
// second would get the first one's picture.
const char* ImeVrste(Vrsta v) {
  switch (v) {
    case Vrsta::Zelena:
      return "zelena";
    case Vrsta::Plava:
      return "plava";
    case Vrsta::Narandzasta:
      return "narandzasta";
    case Vrsta::Staklo:
      return "staklo";
  }
  return "zelena";
}

// Sizes are rounded to two decimals, so 2.4 by 0.7 gives "2.40x0.70". Sizes that round to the same
// text share one cached picture, drawn at whichever size was asked for first.
std::string Velicina(Vec2 s) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2fx%.2f", static_cast<double>(s.x), static_cast<double>(s.y));
  return buf;
}

// A glossy pill: a darker lip below the face, a soft shadow, and a light band
// over the upper half.
Picture Pilula(Vrsta v, Vec2 s) {
  const Ton t = TonZa(v);
  const float lip = s.y * 0.09f;
  // Lip and margins take 13% of the height and the face gets the rest. For s.y = 1 the face is
  // 0.87 tall and spans 0.48 down to -0.39, the lip reaches -0.48 and the shadow -0.495, just
  // inside the picture's edge at -0.5.
  const float h = s.y - lip - s.y * 0.04f;
  // Half the height gives fully round ends; the 0.36 cap takes over once the face is taller than
  // 0.72, and the sides then have a straight part.
  const float r = std::min(h / 2, 0.36f);
  Picture p;
  p.size = s;
  const float top = s.y / 2 - s.y * 0.02f;
  const float cy = top - h / 2;
  p.RoundRect({0, cy - lip - s.y * 0.015f}, {s.x * 0.98f, h}, r, kSenka);
  p.RoundRect({0, cy - lip}, {s.x * 0.96f, h}, r, t.ivica);
  p.RoundRect({0, cy}, {s.x * 0.96f, h}, r, t.lice);
  // The band runs from 0.01h to 0.43h above the face's centre, so it stays in the upper half and
  // stops short of the top edge.
  p.RoundRect({0, cy + h * 0.22f}, {s.x * 0.96f - r * 0.6f, h * 0.42f}, r * 0.7f,
              Rgb(0xFFFFFF, 0.16f));
  return p;
}

Picture Pozadina() {
  Picture p;
  p.size = {5.625f, 10};
  kit::VerticalGradient(p, {0, 0}, p.size, Rgb(boja::kNeboGore), Rgb(boja::kNeboDole), 24);
  // A faint lattice of rounded cells, like an empty board seen from afar.
  const float pitch = 0.375f;
  // Fifteen columns of 0.375 fill the 5.625 width exactly; the 27 rows have their centres from
  // -4.875 to 4.875.
  for (int y = 0; y < 27; ++y) {
    for (int x = 0; x < 15; ++x) {
      // y stays below 31, so x * 31 + y differs for every cell and no two cells share a hash
      // input.
      const float k = kit::Hash01(x * 31 + y, 7);
      // Cells under the threshold are left out, which breaks up the lattice. The rest start at
      // opacity 0.018 and grow with k, reaching 0.0315 at k = 1.
      if (k < 0.55f) continue;
      const Vec2 c{-2.625f + static_cast<float>(x) * pitch,
                   -4.875f + static_cast<float>(y) * pitch};
      p.RoundRect(c, {pitch * 0.72f, pitch * 0.72f}, pitch * 0.18f,
                  Rgb(0xFFFFFF, 0.018f + 0.03f * (k - 0.55f)));
    }
  }
  // Two soft glows.
  p.Circle({-1.8f, 3.6f}, 2.2f, Rgb(0x6D8CFF, 0.06f));
  p.Circle({2.2f, -3.2f}, 2.6f, Rgb(0x3CC46A, 0.04f));
  return p;
}

Picture Zatamni() {
  Picture p;
  p.size = {5.625f, 10};
  // Opaque here, so any see-through effect has to come from the tint applied when the sheet is
  // shown.
  p.Rect({0, 0}, p.size, Rgb(0x070B18, 1));
  return p;
}

// The title's snake: a green tube winding in an S, with a head and an apple.
Picture Logo() {
  Picture p;
  p.size = {4.4f, 1.6f};
  const Color telo = Rgb(boja::kZelena), tamno = Rgb(0x26914A), svetlo = Rgb(0x8BE6A4);
  // Draws a band of width w centred on radius r, from angle od to doo in degrees; 0 to 180 is the
  // upper half, 180 to 360 the lower.
  auto luk = [&](Vec2 c, float r, float od, float doo, Color col, float w) {
    p.Polygon(kit::ArcBand(c, r - w / 2, r + w / 2, od, doo, 24), col);
  };
  const float w = 0.26f;
  // The whole snake is drawn dark and 0.05 lower first, then green on top, which leaves a dark rim
  // underneath. Drawing both colours piece by piece would let a later piece's dark copy cover
  // green already drawn.
  for (int pass = 0; pass < 2; ++pass) {
    const Color col = pass == 0 ? tamno : telo;
    const Vec2 o{0, pass == 0 ? -0.05f : 0.0f};
    // The arc centres lie 0.9 apart, twice the radius, so the three arcs meet end to end at x =
    // -0.75 and x = 0.15. Changing the radius means moving the centres and the end caps at -1.65
    // and 1.05 too.
    luk({-1.2f + o.x, 0.05f + o.y}, 0.45f, 180, 360, col, w);
    luk({-0.3f + o.x, 0.05f + o.y}, 0.45f, 0, 180, col, w);
    luk({0.6f + o.x, 0.05f + o.y}, 0.45f, 180, 360, col, w);
    p.Circle({-1.65f + o.x, 0.05f + o.y}, w / 2, col);
    p.Circle({1.05f + o.x, 0.05f + o.y}, w / 2, col);
    p.Polygon(kit::Ellipse({1.18f + o.x, 0.2f + o.y}, {0.26f, 0.22f}, 28), col);
  }
  luk({-0.3f, 0.05f}, 0.45f, 40, 140, svetlo, 0.05f);
  // Eyes and tongue.
  p.Circle({1.24f, 0.3f}, 0.07f, kSimbol);
  p.Circle({1.26f, 0.3f}, 0.035f, Rgb(boja::kTamno));
  p.Line({1.42f, 0.18f}, {1.58f, 0.18f}, 0.03f, Rgb(0xFF4D6A));
  // The apple it is after.
  p.Circle({1.92f, 0.12f}, 0.2f, Rgb(0xB8283E));
  // The lighter disc is smaller and shifted up and left, so the dark one beneath shows as shading
  // at the lower right.
  p.Circle({1.9f, 0.14f}, 0.18f, Rgb(0xFF4D6A));
  p.Circle({1.84f, 0.2f}, 0.05f, Rgb(0xFFFFFF, 0.6f));
  p.Line({1.92f, 0.3f}, {1.96f, 0.42f}, 0.035f, Rgb(0x7A4A22));
  p.Polygon(kit::Ellipse({2.04f, 0.4f}, {0.08f, 0.04f}, 16), Rgb(boja::kZelena));
  return p;
}

Picture TrakaPozadina() {
  Picture p;
  p.size = {3.8f, 0.36f};
  p.RoundRect({0, -0.02f}, {3.8f, 0.32f}, 0.16f, Rgb(0x000000, 0.35f));
  p.RoundRect({0, 0}, {3.76f, 0.3f}, 0.15f, Rgb(0x0B1124));
  return p;
}

Picture TrakaPuna() {
  Picture p;
  p.size = {3.7f, 0.26f};
  // At 3.7 by 0.22 the fill fits inside the track's 3.76 by 0.3 inner shape.
  p.Rect({0, 0}, {3.7f, 0.22f}, Rgb(boja::kZelena));
  p.Rect({0, 0.05f}, {3.7f, 0.07f}, Rgb(0xFFFFFF, 0.25f));
  return p;
}

// White symbols on a 0.56 square.
Picture Ikona(const std::string& ime) {
  // A name that matches no branch below returns this square with no shapes in it, and nothing
  // reports the mismatch.
  Picture p;
  p.size = {0.56f, 0.56f};
  const Color c = kSimbol;
  if (ime == "play") {
    p.Polygon({{-0.14f, 0.2f}, {0.22f, 0}, {-0.14f, -0.2f}}, c);
  } else if (ime == "settings") {
    p.Polygon(kit::Star({0, 0}, 0.25f, 0.19f, 8, 90), c);
    p.Circle({0, 0}, 0.19f, c);
    // The hole is painted blue, not cut out, so it only looks like a hole on a button with the
    // blue face.
    p.Circle({0, 0}, 0.085f, Rgb(boja::kPlava));
  } else if (ime == "shop") {
    p.Circle({0, 0}, 0.22f, c);
    p.Ring({0, 0}, 0.16f, 0.03f, Rgb(boja::kZlatna));
    p.Rect({0, 0}, {0.05f, 0.18f}, Rgb(boja::kZlatna));
  } else if (ime == "leaderboard") {
    p.RoundRect({-0.15f, -0.08f}, {0.12f, 0.2f}, 0.02f, c);
    p.RoundRect({0, -0.02f}, {0.12f, 0.32f}, 0.02f, c);
    p.RoundRect({0.15f, -0.11f}, {0.12f, 0.14f}, 0.02f, c);
    p.Rect({0, -0.19f}, {0.44f, 0.03f}, c);
  } else if (ime == "achievements") {
    p.Polygon(kit::Star({0, 0.02f}, 0.25f, 0.11f, 5, 90), c);
  } else if (ime == "more") {
    // Tiles 0.14 wide at plus and minus 0.09 leave a gap of 0.04 between them.
    for (float x : {-0.09f, 0.09f}) {
      for (float y : {-0.09f, 0.09f}) p.RoundRect({x, y}, {0.14f, 0.14f}, 0.035f, c);
    }
  } else if (ime == "home") {
    p.Polygon({{0, 0.23f}, {0.24f, 0.02f}, {-0.24f, 0.02f}}, c);
    p.Rect({0, -0.1f}, {0.32f, 0.25f}, c);
    p.Rect({0, -0.15f}, {0.09f, 0.15f}, Rgb(0x2563B8));
  } else if (ime == "restart") {
    // The arc leaves 70 degrees open, from 350 round to 60, and the two triangles, which share an
    // edge, form the arrowhead at its 60 degree end.
    p.Polygon(kit::ArcBand({0, 0}, 0.13f, 0.2f, 60, 350, 24), c);
    p.Polygon({{0.06f, 0.24f}, {0.2f, 0.3f}, {0.16f, 0.12f}}, c);
    p.Polygon({{0.03f, 0.1f}, {0.2f, 0.3f}, {0.16f, 0.12f}}, c);
  } else if (ime == "close") {
    p.Line({-0.15f, -0.15f}, {0.15f, 0.15f}, 0.07f, c);
    p.Line({-0.15f, 0.15f}, {0.15f, -0.15f}, 0.07f, c);
  } else if (ime == "check") {
    p.Line({-0.16f, 0.0f}, {-0.04f, -0.13f}, 0.08f, c);
    p.Line({-0.06f, -0.13f}, {0.18f, 0.15f}, 0.08f, c);
  } else if (ime == "share") {
    p.Circle({0.14f, 0.15f}, 0.07f, c);
    p.Circle({0.14f, -0.15f}, 0.07f, c);
    p.Circle({-0.14f, 0}, 0.07f, c);
    p.Line({-0.14f, 0}, {0.14f, 0.15f}, 0.035f, c);
    p.Line({-0.14f, 0}, {0.14f, -0.15f}, 0.035f, c);
  } else if (ime == "lock") {
    p.Polygon(kit::ArcBand({0, 0.04f}, 0.09f, 0.14f, 0, 180, 16), c);
    // The legs sit at 0.115, the middle of the shackle's 0.09 to 0.14 band, and reach down to
    // -0.025, below the body's top at 0.03, so no gap shows.
    p.Rect({-0.115f, 0.01f}, {0.05f, 0.07f}, c);
    p.Rect({0.115f, 0.01f}, {0.05f, 0.07f}, c);
    p.RoundRect({0, -0.1f}, {0.34f, 0.26f}, 0.05f, c);
    p.Circle({0, -0.08f}, 0.04f, Rgb(boja::kTamno));
    p.Rect({0, -0.14f}, {0.03f, 0.07f}, Rgb(boja::kTamno));
  } else if (ime == "back") {
    p.Polygon({{-0.2f, 0}, {0.02f, 0.2f}, {0.02f, -0.2f}}, c);
    p.Rect({0.1f, 0}, {0.2f, 0.12f}, c);
  }
  return p;
}

// A theme tile: the theme's colours with a little snake and its food.
struct Izgled {
  unsigned pozadina, mreza, zmija, glava, hrana;
};
// Each theme's board, cells, snake, head and food.
constexpr Izgled kIzgledi[4] = {
    {0x2D3B55, 0x3A4A68, 0x9FB3D1, 0xDDE7F5, 0xFFB347},  // plain blocks
    {0x9BBC0F, 0x8BAC0F, 0x306230, 0x0F380F, 0x0F380F},  // the classic LCD
    {0x3B2363, 0x4A2E7A, 0xFF5FA2, 0xFFB0D0, 0x5FE3FF},  // three foods
    {0x122B2E, 0x1A3A3E, 0x4ADE80, 0xB9F6CA, 0xFFD54A},  // coloured
};

Picture Tema(int i) {
  // The mask keeps the table index within 0 to 3. The comparisons with i further down use the
  // unmasked value; RegisterUi passes 0 to 3, where both agree.
  const Izgled& iz = kIzgledi[i & 3];
  Picture p;
  p.size = {2.1f, 1.6f};
  p.RoundRect({0, 0}, {2.1f, 1.6f}, 0.2f, Rgb(iz.pozadina));
  const float pitch = 0.2f;
  // Nine columns and seven rows are centred on the tile, with centres from -0.8 to 0.8 across and
  // -0.6 to 0.6 up.
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 9; ++x) {
      p.RoundRect({-0.8f + static_cast<float>(x) * pitch, -0.6f + static_cast<float>(y) * pitch},
                  {pitch * 0.8f, pitch * 0.8f}, i == 1 ? 0.0f : 0.03f, Rgb(iz.mreza));
    }
  }
  // The snake: an L of cells ending in a head, and the food ahead of it.
  const int put[][2] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {5, 3}, {6, 3}};
  // The cells are column and row pairs from tail to head, so the last entry gets the head colour.
  const int n = static_cast<int>(std::size(put));
  for (int k = 0; k < n; ++k) {
    const Vec2 c{-0.8f + static_cast<float>(put[k][0]) * pitch,
                 -0.6f + static_cast<float>(put[k][1]) * pitch};
    Color col = Rgb(k == n - 1 ? iz.glava : iz.zmija);
    // The head keeps its own colour; the seven body cells use the seven rainbow colours once each.
    if (i == 3 && k < n - 1) {
      static const unsigned kDuga[] = {0xFF5F6D, 0xFFB347, 0xFFE66D, 0x4ADE80,
                                       0x5FB3FF, 0xB388FF, 0xFF8AD8};
      col = Rgb(kDuga[k % 7]);
    }
    p.RoundRect(c, {pitch * 0.86f, pitch * 0.86f}, i == 1 ? 0.0f : 0.05f, col);
  }
  // Column 8, row 3 is the head's row with one empty cell between them.
  const Vec2 hrana{-0.8f + 8 * pitch, -0.6f + 3 * pitch};
  if (i == 2) {
    p.Circle(hrana, pitch * 0.4f, Rgb(iz.hrana));
    // The offsets are whole cells: this food lands on column 6, row 5 and the next on column 2,
    // row 6, both clear of the snake.
    p.Circle({hrana.x - 0.4f, hrana.y + 0.4f}, pitch * 0.4f, Rgb(0xFFE66D));
    p.Circle({hrana.x - 1.2f, hrana.y + 0.6f}, pitch * 0.4f, Rgb(0x4ADE80));
  } else if (i == 1) {
    p.Rect(hrana, {pitch * 0.6f, pitch * 0.6f}, Rgb(iz.hrana));
  } else {
    p.Circle(hrana, pitch * 0.42f, Rgb(iz.hrana));
  }
  // Gloss over the top.
  p.RoundRect({0, 0.52f}, {1.96f, 0.42f}, 0.16f, Rgb(0xFFFFFF, 0.07f));
  return p;
}

Picture Okvir(bool aktivan) {
  Picture p;
  p.size = {2.3f, 1.8f};
  if (aktivan) {
    p.RoundRect({0, 0}, {2.3f, 1.8f}, 0.28f, Rgb(boja::kZlatna, 0.35f));
    // The gold plate is 0.12 larger than the 2.1 by 1.6 tile each way, so a 0.06 border shows all
    // round once the tile covers its middle.
    p.RoundRect({0, 0}, {2.22f, 1.72f}, 0.25f, Rgb(boja::kZlatna));
  } else {
    p.RoundRect({0, -0.03f}, {2.2f, 1.7f}, 0.24f, Rgb(0x000000, 0.3f));
    p.RoundRect({0, 0}, {2.18f, 1.68f}, 0.24f, Rgb(0xFFFFFF, 0.16f));
  }
  return p;
}

Picture Katanac() {
  Picture p;
  p.size = {2.1f, 1.6f};
  p.RoundRect({0, 0}, {2.1f, 1.6f}, 0.2f, Rgb(0x070B18, 0.62f));
  Picture lock = Ikona("lock");
  for (auto& s : lock.shapes) {
    // Only the white parts turn gold; the keyhole is a different colour and stays dark.
    if (s.color == kSimbol) s.color = Rgb(boja::kZlatna);
  }
  kit::Append(p, lock, {0, 0.18f}, 1.6f);
  return p;
}

Picture Oznaka() {
  Picture p;
  p.size = {0.5f, 0.5f};
  p.Circle({0, -0.02f}, 0.23f, kSenka);
  p.Circle({0, 0}, 0.22f, Rgb(boja::kZlatna));
  Picture c = Ikona("check");
  // The check icon has nothing but its white strokes, so every shape can be recoloured without a
  // test.
  for (auto& s : c.shapes) s.color = Rgb(boja::kTamno);
  kit::Append(p, c, {0, 0}, 0.8f);
  return p;
}

Picture Linija() {
  Picture p;
  p.size = {1, 1};
  p.Rect({0, 0}, {1, 1}, Rgb(boja::kFokus));
  return p;
}

}  // namespace

std::string Dugme(engine::Pictures& pictures, Vrsta vrsta, engine::Vec2 size) {
  std::string ime = std::string("ui/dugme/") + ImeVrste(vrsta) + "/" + Velicina(size);
  // The lambda copies the kind and size, so it does not depend on the caller's variables still
  // existing when it runs.
  if (!pictures.Has(ime)) pictures.Add(ime, [=] { return Pilula(vrsta, size); });
  return ime;
}

std::string ZaglavljeTeme(engine::Pictures& pictures, int tema, engine::Vec2 s, float zaglavlje) {
  std::string ime = "ui/kartica/tema/" + std::to_string(tema & 3) + "/" + Velicina(s) + "/" +
                    Velicina({zaglavlje, 0});
  if (pictures.Has(ime)) return ime;
  const Izgled& iz = kIzgledi[tema & 3];
  const float r = 0.3f, top = s.y / 2;
  Picture p;
  // The picture is as large as the whole card although only its top is painted, so it lines up
  // when centred on a card of the same size.
  p.size = {s.x, s.y};
  p.RoundRect({0, top - zaglavlje / 2}, {s.x, zaglavlje}, r, Rgb(iz.pozadina));
  // Covers the lower half of the band to square off its bottom corners, leaving only the top ones
  // round.
  p.Rect({0, top - zaglavlje * 0.75f}, {s.x, zaglavlje / 2}, Rgb(iz.pozadina));
  // A row of the theme's cells behind the title, faint enough to read over.
  const float pitch = 0.22f;
  for (float x = -s.x / 2 + r; x < s.x / 2 - r; x += pitch) {
    // Rows stop 0.12 above the band's bottom so the 0.176 tall cells stay inside it. With s.y = 4
    // and zaglavlje = 0.8 they land at 1.8, 1.58 and 1.36, and the next would pass the limit of
    // 1.32.
    for (float y = top - 0.2f; y > top - zaglavlje + 0.12f; y -= pitch) {
      p.RoundRect({x, y}, {pitch * 0.8f, pitch * 0.8f}, tema == 1 ? 0.0f : 0.03f,
                  Rgb(iz.mreza, 0.5f));
    }
  }
  // Reaches 0.015 up into the band and 0.055 below it, so no seam shows between the two.
  p.Rect({0, top - zaglavlje - 0.02f}, {s.x, 0.07f}, Rgb(iz.zmija));
  pictures.Add(ime, std::move(p));
  return ime;
}

std::string Kartica(engine::Pictures& pictures, engine::Vec2 s, float zaglavlje) {
  std::string ime = "ui/kartica/" + Velicina(s) + "/" + Velicina({zaglavlje, 0});
  if (pictures.Has(ime)) return ime;
  Picture p;
  // The picture is 0.1 larger each way than the card itself, so place it by its centre and take
  // the card's edges from s, not from the picture's size.
  p.size = {s.x + 0.1f, s.y + 0.1f};
  const float r = 0.3f;
  p.RoundRect({0, -0.07f}, s, r, Rgb(0x000000, 0.35f));
  p.RoundRect({0, 0}, s, r, Rgb(boja::kKartica));
  // With a height of zero or less the card stays plain, with no band, edge or gloss.
  if (zaglavlje > 0) {
    const float top = s.y / 2;
    p.RoundRect({0, top - zaglavlje / 2}, {s.x, zaglavlje}, r, Rgb(boja::kPlava));
    p.Rect({0, top - zaglavlje * 0.75f}, {s.x, zaglavlje / 2}, Rgb(boja::kPlava));
    p.Rect({0, top - zaglavlje - 0.02f}, {s.x, 0.05f}, Rgb(0x2563B8));
    p.RoundRect({0, top - zaglavlje * 0.3f}, {s.x - 0.3f, zaglavlje * 0.35f}, 0.12f,
                Rgb(0xFFFFFF, 0.12f));
  }
  pictures.Add(ime, std::move(p));
  return ime;
}

void RegisterUi(engine::Pictures& pictures) {
  pictures.Add("ui/pozadina", [=] { return Pozadina(); });
  pictures.Add("ui/zatamni", [=] { return Zatamni(); });
  pictures.Add("ui/logo", [=] { return Logo(); });
  pictures.Add("ui/traka/pozadina", [=] { return TrakaPozadina(); });
  pictures.Add("ui/traka/puna", [=] { return TrakaPuna(); });
  // Each name here needs a branch in Ikona, otherwise an empty picture is registered under it.
  for (const char* ime : {"play", "settings", "shop", "leaderboard", "achievements", "more", "home",
                          "restart", "close", "check", "share", "lock", "back"}) {
    // The lambda keeps only the pointer, which is enough because string literals last for the
    // whole run.
    pictures.Add(std::string("ui/ikona/") + ime, [=] { return Ikona(ime); });
  }
  // i is captured by value, so each lambda keeps its own tile number after the loop moves on.
  for (int i = 0; i < 4; ++i) pictures.Add("ui/tema/" + std::to_string(i), [=] { return Tema(i); });
  pictures.Add("ui/tema/aktivan", [=] { return Okvir(true); });
  pictures.Add("ui/tema/neaktivan", [=] { return Okvir(false); });
  pictures.Add("ui/tema/katanac", [=] { return Katanac(); });
  pictures.Add("ui/tema/oznaka", [=] { return Oznaka(); });
  pictures.Add("ui/fokus/linija", [=] { return Linija(); });
}

}  // namespace art::ui
