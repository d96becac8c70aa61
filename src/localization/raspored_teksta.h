#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"

// Where the characters of a text object lie, estimated from what the engine
// knows of it (string, line size, alignment, box): the backend's real glyph
// metrics stay in the backend. Each character advances by a share of the line
// size by its kind (wide for CJK, kana and Hangul, narrow for spaces and
// punctuation), a boxed text is wrapped into its box up to its line limit by
// the renderer's own layout (engine/text_layout.h), lines stack one line size
// apart centred on the anchor, and a line still wider than the box is scaled
// into it as the renderer draws it. Good enough to tell which word a pointer
// is on.
namespace raspored_teksta {

struct Znak {
  char32_t kod = 0;
  // Glyph quad in the text's local frame (before the object's scale), y up.
  engine::Vec2 goreLevo;
  engine::Vec2 doleDesno;
};

// The text's characters with their quads; spaces and line breaks have
// empty quads and are never hit.
std::vector<Znak> Rasporedi(const engine::TextRenderer& tekst);

// Index into `znakovi` of the character whose quad holds `p`, or -1.
int ZnakNa(const std::vector<Znak>& znakovi, engine::Vec2 p);

// The word around character `i`: the run of characters that are neither
// spaces nor punctuation, as UTF-8.
std::string RecOko(const std::vector<Znak>& znakovi, int i);

}  // namespace raspored_teksta
