#pragma once

#include <functional>
#include <string>
#include <vector>

// The one layout of a text's lines, for every front end and for the game's
// own estimate of where its characters lie: lines split at '\n', wrapped at
// spaces into a box up to a line limit, and a size lowered until the widest
// line fits. Widths come from a metrics interface: a front end measures with
// its fonts (SDL_ttf on the desktop, a canvas in a page); what does not know
// the fonts estimates.

namespace engine {

// Widths of lines of text at a whole point size, in the output's units.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual int LineWidth(const std::u32string& line, int points) = 0;
};

// The width of a line as laid out.
using LineWidthFn = std::function<double(const std::u32string&)>;

// The lines of a text as given: split at '\n', a tab drawn as a space, other
// control characters dropped.
std::vector<std::u32string> SplitParagraphs(const std::u32string& text);

// The words of a line: the runs between spaces (several spaces make no empty word).
std::vector<std::u32string> SplitWords(const std::u32string& line);

// Greedy wrapping at spaces: each line of each paragraph takes words while
// they fit `box`; once `maxLines` lines are made the last one takes the rest.
// An empty paragraph stays one empty line. A single word wider than the box
// is a line of its own.
std::vector<std::u32string> WrapLines(const std::vector<std::u32string>& paragraphs, double box,
                                      int maxLines, const LineWidthFn& width);

// The lines and size a text is drawn at.
struct TextFit {
  int points = 0;
  std::vector<std::u32string> lines;
};

// Wraps `paragraphs` into `box` (at most `maxLines` lines) at `points`; while
// the widest line is wider than the box, lowers the size in proportion (at
// least one point, never below 1) and wraps again. A text is never cut.
TextFit FitText(const std::vector<std::u32string>& paragraphs, int box, int maxLines, int points,
                TextMetrics& metrics);

}  // namespace engine
