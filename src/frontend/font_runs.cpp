/*
 * Cuts a line of text into runs that each go to one font of a fallback chain, walking it once and
 * asking the caller's glyph test which font can draw a character.
 */
#include "frontend/font_runs.h"

namespace frontend {

bool IsNeutral(char32_t cp) {
  if (cp < 0x80) {
    const bool letter = (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    return !letter;
  }
  return cp == 0xA0 || (cp >= 0x2000 && cp <= 0x206F) ||  // spaces, general punctuation
         (cp >= 0x0300 && cp <= 0x036F) ||                // combining diacritics
         (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
         (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE20 && cp <= 0xFE2F) ||
         (cp >= 0xFE00 && cp <= 0xFE0F) ||  // variation selectors
         cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E);
}

bool IsDroppedFormatChar(char32_t cp) {
  return cp == 0x00AD || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2060 && cp <= 0x2064) || (cp >= 0x2066 && cp <= 0x206F) || cp == 0xFEFF;
}

std::vector<FontRun> SplitRuns(std::u32string_view line, int fonts, const GlyphTest& has,
                               std::u32string* missing) {
  std::vector<FontRun> runs;
  for (char32_t cp : line) {
    if (IsDroppedFormatChar(cp)) continue;
    // This comes before the search from font 0: after a run of font 1, a space that font 1 has
    // joins that run even if font 0 has it too. A neutral character with no run before it is
    // searched for like a letter.
    if (!runs.empty() && IsNeutral(cp) && has(runs.back().font, cp)) {
      runs.back().text.push_back(cp);
      continue;
    }
    int font = -1;
    for (int i = 0; i < fonts && font < 0; ++i) {
      if (has(i, cp)) font = i;
    }
    if (font < 0) {
      if (missing) missing->push_back(cp);
      font = 0;
    }
    if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
    runs.back().text.push_back(cp);
  }
  return runs;
}

}  // namespace frontend
