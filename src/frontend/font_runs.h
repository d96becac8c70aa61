#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Splitting a line of text into runs by the font that draws each character.
// SDL_ttf has no font fallback: a character missing from a font draws as a
// box, so every run goes to a font that has all of its characters.

namespace frontend {

struct FontRun {
  // Position in the fallback chain of the font that draws the run.
  int font = 0;
  std::u32string text;
};

// Whether chain font `font` has a glyph for `cp`.
using GlyphTest = std::function<bool(int font, char32_t cp)>;

// True for characters that belong to no script of their own (spaces, ASCII
// punctuation and digits, general punctuation, combining marks): they stay in
// the current run when its font has them, so a line does not break into runs
// at every space.
bool IsNeutral(char32_t cp);

// Invisible formatting characters (zero-width spaces and joiners, direction
// marks, the byte-order mark, soft hyphen): dropped before drawing, since
// fonts without them would show boxes.
bool IsDroppedFormatChar(char32_t cp);

// Splits `line` into runs over a chain of `fonts` fonts, each character going
// to the first font that has it (neutral ones preferring the current run).
// A character no font has goes to font 0 and is appended to `missing` (when
// not null). Dropped formatting characters appear in no run.
std::vector<FontRun> SplitRuns(std::u32string_view line, int fonts, const GlyphTest& has,
                               std::u32string* missing = nullptr);

}  // namespace frontend
