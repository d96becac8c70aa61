#pragma once

#include <optional>
#include <string>
#include <string_view>

// Decimal numbers to and from text in every standard library the game is
// built with (some lack the floating-point std::from_chars and std::to_chars).
// Both ignore the process's locale: the point is always '.'.

namespace engine {

// The whole of `text` read as a decimal number, as std::from_chars reads one:
// an optional '-', digits with an optional point and exponent, or "inf" and
// "nan". Nothing when some of the text is left over, when it is not a number
// or when it lies beyond the range of a double.
std::optional<double> ParseDecimal(std::string_view text);

// The shortest decimal text that reads back as exactly `value`, as
// std::to_chars writes it: fixed notation when that is no longer than the
// scientific one.
std::string ShortestText(float value);

}  // namespace engine
