#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Parsing of automation script lines: one command per line, '#' starts a
// comment, tokens separated by spaces, strings in double quotes with \" and
// \\ escapes.

namespace script {

struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into tokens; an error message when the line is malformed.
struct Tokenized {
  std::vector<Token> tokens;
  std::string error;
};
Tokenized Tokenize(std::string_view line);

// Whole numbers and decimals in the forms scripts use; nothing on bad text.
std::optional<long> ParseInt(const Token& t);
std::optional<double> ParseNumber(const Token& t);

}  // namespace script
