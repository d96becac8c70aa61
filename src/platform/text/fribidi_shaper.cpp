#include "platform/text/fribidi_shaper.h"

#include <fribidi.h>

#include <climits>
#include <vector>

namespace {

// Longest line handed to FriBidi, whose indices are ints and whose UTF-8
// output needs up to four bytes per character.
constexpr size_t kMaxLineBytes = INT_MAX / 8;

constexpr FriBidiFlags kFlags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0 when the
// first byte does not start one (stray continuation, overlong form,
// surrogate, value above U+10FFFF, or a sequence cut short).
size_t SequenceLength(std::string_view s) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  if (lead < 0x80) return 1;
  size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < len || b(1) < lo || b(1) > hi) return 0;
  for (size_t i = 2; i < len; ++i) {
    if (!IsContinuation(b(i))) return 0;
  }
  return len;
}

// `s` with every byte that is not part of a well-formed sequence replaced by
// U+FFFD. FriBidi's decoder trusts its input and would read past the end of a
// truncated sequence, so nothing else reaches it.
std::string ValidUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  while (!s.empty()) {
    const size_t len = SequenceLength(s);
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      s.remove_prefix(1);
    } else {
      out.append(s.substr(0, len));
      s.remove_prefix(len);
    }
  }
  return out;
}

// Characters with no glyph that have done their work once the line is shaped
// and reordered: the fillers FriBidi leaves where a lam-alef ligature
// swallowed the alef, the joiners, and the bidirectional controls.
bool IsInvisibleControl(FriBidiChar c) {
  return c == 0xFEFF || c == 0x200C || c == 0x200D || c == 0x200E || c == 0x200F || c == 0x061C ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Shapes one line with no '\n'. Lines without a right-to-left character come
// back unchanged.
std::string ShapeLine(std::string_view line) {
  if (line.empty() || line.size() > kMaxLineBytes) return std::string(line);
  const std::string valid = ValidUtf8(line);

  std::vector<FriBidiChar> text(valid.size());
  const FriBidiStrIndex n = fribidi_charset_to_unicode(
      FRIBIDI_CHAR_SET_UTF8, valid.data(), static_cast<FriBidiStrIndex>(valid.size()), text.data());
  if (n <= 0) return std::string(line);
  text.resize(static_cast<size_t>(n));

  std::vector<FriBidiCharType> types(text.size());
  fribidi_get_bidi_types(text.data(), n, types.data());
  bool rtl = false;
  for (FriBidiCharType t : types) rtl = rtl || FRIBIDI_IS_RTL(t);
  if (!rtl) return std::string(line);

  std::vector<FriBidiBracketType> brackets(text.size());
  fribidi_get_bracket_types(text.data(), n, types.data(), brackets.data());
  // The direction of the line comes from its first strong character.
  FriBidiParType base = FRIBIDI_PAR_ON;
  std::vector<FriBidiLevel> levels(text.size());
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) ==
      0) {
    return std::string(line);
  }

  std::vector<FriBidiArabicProp> joining(text.size());
  fribidi_get_joining_types(text.data(), n, joining.data());
  fribidi_join_arabic(types.data(), n, levels.data(), joining.data());
  fribidi_shape(kFlags, levels.data(), n, joining.data(), text.data());
  if (fribidi_reorder_line(kFlags, types.data(), n, 0, base, levels.data(), text.data(), nullptr) ==
      0) {
    return std::string(line);
  }

  std::vector<FriBidiChar> visible;
  visible.reserve(text.size());
  for (FriBidiChar c : text) {
    if (!IsInvisibleControl(c)) visible.push_back(c);
  }
  std::string out(visible.size() * 4 + 1, '\0');
  const FriBidiStrIndex bytes =
      fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visible.data(),
                                 static_cast<FriBidiStrIndex>(visible.size()), out.data());
  out.resize(bytes > 0 ? static_cast<size_t>(bytes) : 0);
  return out;
}

}  // namespace

std::string FribidiShaper::Shape(std::string_view utf8) const {
  std::string out;
  out.reserve(utf8.size());
  // Each line is its own paragraph; a '\r' before the '\n' stays at the end.
  while (true) {
    const size_t newline = utf8.find('\n');
    std::string_view line = utf8.substr(0, newline);
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.remove_suffix(1);
    out += ShapeLine(line);
    if (cr) out += '\r';
    if (newline == std::string_view::npos) break;
    out += '\n';
    utf8.remove_prefix(newline + 1);
  }
  return out;
}

std::unique_ptr<engine::TextShaper> MakeTextShaper() {
  return std::make_unique<FribidiShaper>();
}
