/*
 * Turns arbitrary bytes into printable ASCII; a newline, for example, becomes \x0a.
 */
#include "engine/printable.h"

namespace engine {

std::string Printable(std::string_view text, size_t maxBytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // The limit counts input bytes, so the output can be up to four times longer, plus the closing
  // note.
  const std::string_view shown = text.substr(0, maxBytes);
  for (unsigned char c : shown) {
    if (c < 0x20 || c >= 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (shown.size() < text.size()) out += "... (" + std::to_string(text.size()) + " bytes in all)";
  return out;
}

}  // namespace engine
