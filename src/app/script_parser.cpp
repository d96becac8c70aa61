#include "app/script_parser.h"

#include <charconv>
#include <cmath>

namespace script {

Tokenized Tokenize(std::string_view line) {
  Tokenized out;
  size_t i = 0;
  const size_t n = line.size();
  while (i < n) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    Token t;
    if (c == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        const char d = line[i];
        if (d == '\\') {
          if (i + 1 >= n) break;
          const char e = line[i + 1];
          if (e != '"' && e != '\\') {
            out.error = std::string("unknown escape \\") + e + " in a string";
            return out;
          }
          t.text.push_back(e);
          i += 2;
          continue;
        }
        if (d == '"') {
          closed = true;
          ++i;
          break;
        }
        t.text.push_back(d);
        ++i;
      }
      if (!closed) {
        out.error = "unterminated string";
        return out;
      }
      if (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
        out.error = "text directly after a closing quote";
        return out;
      }
    } else {
      while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        if (line[i] == '"') {
          out.error = "a quote inside a word";
          return out;
        }
        t.text.push_back(line[i]);
        ++i;
      }
    }
    out.tokens.push_back(std::move(t));
  }
  return out;
}

std::optional<long> ParseInt(const Token& t) {
  if (t.quoted || t.text.empty()) return std::nullopt;
  long v = 0;
  const char* b = t.text.data();
  const char* e = b + t.text.size();
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e) return std::nullopt;
  return v;
}

std::optional<double> ParseNumber(const Token& t) {
  if (t.quoted || t.text.empty()) return std::nullopt;
  double v = 0;
  const char* b = t.text.data();
  const char* e = b + t.text.size();
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace script
