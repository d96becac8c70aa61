#include "engine/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// Whether `text` holds only what a decimal number is written with: digits,
// one leading '-', points, exponents, and the letters of "inf", "infinity"
// and "nan" (whose form strtod checks). Hexadecimal and white space are out.
bool DecimalCharacters(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool digit = c >= '0' && c <= '9';
    const bool sign = (c == '-' && i == 0) || ((c == '-' || c == '+') && i > 0 &&
                                               (text[i - 1] == 'e' || text[i - 1] == 'E'));
    const bool letter = std::string_view("eEinfINFtyTYaA.").find(c) != std::string_view::npos;
    if (!digit && !sign && !letter) return false;
  }
  return true;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
  if (text.empty() || !DecimalCharacters(text)) return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  if (errno == ERANGE) return std::nullopt;
  return value;
}

std::string ShortestText(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  const auto readsBack = [value](const char* text) { return std::strtof(text, nullptr) == value; };
  // The fewest significant digits in scientific form, then the fewest
  // decimals in fixed form; the fixed form wins when it is no longer.
  char scientific[48];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    if (readsBack(scientific)) break;
  }
  const size_t limit = std::strlen(scientific);
  char fixed[64];
  for (size_t decimals = 0; decimals < limit; ++decimals) {
    const int n = std::snprintf(fixed, sizeof fixed, "%.*f", static_cast<int>(decimals),
                                static_cast<double>(value));
    if (n < 0 || static_cast<size_t>(n) > limit) break;
    if (readsBack(fixed)) return fixed;
  }
  return scientific;
}

}  // namespace engine
