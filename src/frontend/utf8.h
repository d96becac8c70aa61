#pragma once

#include <string>
#include <string_view>
#include <vector>

// UTF-8 decoding and encoding for the text renderer. Decoding never fails:
// every malformed or overlong sequence, surrogate or value above U+10FFFF
// becomes U+FFFD, one per bad byte sequence, and decoding goes on after it.

namespace frontend {

constexpr char32_t kReplacementChar = 0xFFFD;

std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace frontend
