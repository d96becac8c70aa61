/*
 * Estimates a quad for each character of a text and finds characters and words through them.
 * Rasporedi decodes the text, splits and wraps it into lines, works out the scale and places the
 * lines from top to bottom. ZnakNa turns a point into an index in that list, and RecOko widens an
 * index to the word around it, so both need the same list. Korak gives the advances for wrapping,
 * measuring and placing alike, which keeps the three in agreement.
 */
#include "localization/raspored_teksta.h"

#include <algorithm>

#include "engine/text_layout.h"

namespace raspored_teksta {

namespace {

// Code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::u32string Dekodiraj(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Number of continuation bytes, read from the lead byte's top bits (110, 1110, 11110); -1
    // marks a byte that cannot start a sequence.
    const int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    char32_t cp = n == 0 ? b : n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
    // A sequence cut off by the end of the text fails here, before the loop could read past it.
    bool ok = n >= 0 && i + static_cast<size_t>(n) < s.size();
    for (int k = 1; ok && k <= n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    // After a broken sequence only one byte is skipped and reading resumes at the next: E2 82 41
    // gives U+FFFD twice, then "A".
    i += ok ? static_cast<size_t>(n) + 1 : 1;
  }
  return out;
}

// The lead byte holds the length mark and the top bits, each later byte six more bits: U+010D
// becomes C4 8D.
void Kodiraj(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool Razmak(char32_t cp) {
  return cp == U' ' || cp == U'\t' || cp == U'\n' || cp == 0x3000;
}

bool Interpunkcija(char32_t cp) {
  // The ASCII part covers everything but letters and digits, spaces included. Letters beyond
  // ASCII, such as U+00E9, are not punctuation and stay inside words.
  return (cp < 0x80 && !((cp >= U'0' && cp <= U'9') || (cp >= U'A' && cp <= U'Z') ||
                         (cp >= U'a' && cp <= U'z'))) ||
         (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x3000 && cp <= 0x303F) ||
         (cp >= 0xFF00 && cp <= 0xFF0F);
}

bool Siroko(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
         (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFF60);
}

// Advance of a character in line sizes.
float Korak(char32_t cp) {
  // The order of the tests matters because the classes overlap: a space is also punctuation, and
  // U+3001 is both wide and punctuation but advances a full line size.
  if (Razmak(cp)) return cp == 0x3000 ? 1.0f : 0.28f;
  if (Siroko(cp)) return 1.0f;
  if (Interpunkcija(cp)) return 0.32f;
  return 0.56f;
}

// Share of the advance on each side of a glyph that its ink leaves free.
constexpr float kBocniRazmak = 0.08f;

}  // namespace

std::vector<Znak> Rasporedi(const engine::TextRenderer& tekst) {
  // Starts with one line, so back() is valid from the first character on and an empty text still
  // has a line.
  std::vector<std::u32string> redovi(1);
  for (char32_t cp : Dekodiraj(tekst.text())) {
    if (cp == U'\n') {
      redovi.emplace_back();
    } else {
      redovi.back().push_back(cp);
    }
  }
  const float velicina = tekst.size();
  // A boxed text wraps as the renderer wraps it, up to its line limit.
  if (tekst.boxWidth() > 0) {
    const auto sirina = [&](const std::u32string& red) {
      double w = 0;
      for (char32_t cp : red) w += Korak(cp) * velicina;
      return w;
    };
    redovi = engine::WrapLines(redovi, tekst.boxWidth(), std::max(1, tekst.maxLines()), sirina);
  }
  // Measured after wrapping, since a line can still be wider than the box.
  float najsiri = 0;
  for (const std::u32string& red : redovi) {
    float w = 0;
    for (char32_t cp : red) w += Korak(cp) * velicina;
    najsiri = std::max(najsiri, w);
  }
  // A box the text is wider than: drawn smaller, as the renderer does.
  const float k =
      tekst.boxWidth() > 0 && najsiri > tekst.boxWidth() ? tekst.boxWidth() / najsiri : 1;
  const float visinaReda = velicina * k;
  const float vrh = visinaReda * static_cast<float>(redovi.size()) / 2;

  std::vector<Znak> out;
  for (size_t r = 0; r < redovi.size(); ++r) {
    float sirina = 0;
    for (char32_t cp : redovi[r]) sirina += Korak(cp) * visinaReda;
    float x = -sirina / 2;
    if (tekst.align() == engine::TextAlign::Left) x = 0;
    if (tekst.align() == engine::TextAlign::Right) x = -sirina;
    const float gore = vrh - visinaReda * static_cast<float>(r);
    // Wrapped lines get a break entry too. It takes up an index, and it keeps RecOko from joining
    // words across lines.
    if (r > 0) out.push_back({U'\n', {x, gore}, {x, gore}});
    for (char32_t cp : redovi[r]) {
      const float korak = Korak(cp) * visinaReda;
      Znak z;
      z.kod = cp;
      if (Razmak(cp)) {
        z.goreLevo = z.doleDesno = {x, gore};
      } else {
        // The margins leave gaps where no character is hit: at line height 20 a letter advances
        // 11.2 and its quad runs from about 0.9 to 10.3.
        z.goreLevo = {x + korak * kBocniRazmak, gore};
        z.doleDesno = {x + korak * (1 - kBocniRazmak), gore - visinaReda};
      }
      out.push_back(z);
      x += korak;
    }
  }
  return out;
}

int ZnakNa(const std::vector<Znak>& znakovi, engine::Vec2 p) {
  for (size_t i = 0; i < znakovi.size(); ++i) {
    const Znak& z = znakovi[i];
    // The strict comparison at the end excludes empty quads, which a point exactly on them would
    // otherwise match.
    if (z.goreLevo.x <= p.x && p.x <= z.doleDesno.x && z.doleDesno.y <= p.y &&
        p.y <= z.goreLevo.y && z.goreLevo.x < z.doleDesno.x) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::string RecOko(const std::vector<Znak>& znakovi, int i) {
  if (i < 0 || i >= static_cast<int>(znakovi.size())) return {};
  auto slovo = [&](int j) { return !Razmak(znakovi[j].kod) && !Interpunkcija(znakovi[j].kod); };
  // Both ends move outward until a space, a line break, punctuation or the end of the list: in
  // "Play now!" index 6 widens to 5 through 7, "now".
  int a = i, b = i;
  while (a > 0 && slovo(a - 1)) --a;
  while (b + 1 < static_cast<int>(znakovi.size()) && slovo(b + 1)) ++b;
  std::string out;
  for (int j = a; j <= b; ++j) Kodiraj(out, znakovi[static_cast<size_t>(j)].kod);
  return out;
}

}  // namespace raspored_teksta
