/*
 * Splits text into paragraphs and words, wraps the words into lines and lowers the point size
 * until the lines fit. FitText drives WrapLines, which calls SplitWords for each paragraph, and
 * both measure through the caller's metrics. No state is kept between calls.
 */
#include "engine/text_layout.h"

#include <algorithm>
#include <utility>

namespace engine {

std::vector<std::u32string> SplitParagraphs(const std::u32string& text) {
  // Starting with one line means empty text gives one empty paragraph, and a trailing '\n' adds an
  // empty one.
  std::vector<std::u32string> lines(1);
  for (char32_t cp : text) {
    if (cp == '\n') {
      lines.emplace_back();
    } else if (cp == '\t') {
      lines.back().push_back(' ');
    } else if (cp >= 0x20 && !(cp >= 0x7F && cp < 0xA0)) {
      lines.back().push_back(cp);
    }
  }
  return lines;
}

std::vector<std::u32string> SplitWords(const std::u32string& line) {
  std::vector<std::u32string> words;
  size_t start = 0;
  while (start <= line.size()) {
    // With no space left, find gives npos; the minimum turns it into the line's end, and start
    // then passes the size and ends the loop.
    const size_t end = std::min(line.find(U' ', start), line.size());
    if (end > start) words.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::vector<std::u32string> WrapLines(const std::vector<std::u32string>& paragraphs, double box,
                                      int maxLines, const LineWidthFn& width) {
  std::vector<std::u32string> out;
  for (const std::u32string& paragraph : paragraphs) {
    const std::vector<std::u32string> words = SplitWords(paragraph);
    if (words.empty()) {
      out.emplace_back();
      continue;
    }
    std::u32string current = words.front();
    for (size_t i = 1; i < words.size(); ++i) {
      std::u32string longer = current + U' ' + words[i];
      // The count in `out` runs across paragraphs, so earlier ones use up the limit too.
      const bool lastLine = static_cast<int>(out.size()) + 1 >= maxLines;
      if (lastLine || width(longer) <= box) {
        current = std::move(longer);
      } else {
        out.push_back(std::move(current));
        current = words[i];
      }
    }
    out.push_back(std::move(current));
  }
  return out;
}

TextFit FitText(const std::vector<std::u32string>& paragraphs, int box, int maxLines, int points,
                TextMetrics& metrics) {
  for (;;) {
    const auto width = [&](const std::u32string& line) {
      return static_cast<double>(metrics.LineWidth(line, points));
    };
    std::vector<std::u32string> lines = WrapLines(paragraphs, box, maxLines, width);
    int widest = 0;
    for (const std::u32string& line : lines)
      widest = std::max(widest, metrics.LineWidth(line, points));
    if (widest > box && points > 1) {
      points = std::clamp(static_cast<int>(static_cast<long long>(points) * box / widest), 1,
                          points - 1);
      continue;
    }
    return {points, std::move(lines)};
  }
}

}  // namespace engine
