/*
 * Turns one line of automation script into a typed command or an error text, without touching an
 * engine. ParseLine splits the line with Tokenize, looks the first token up in kCommands and hands
 * the remaining tokens to that row's parser. The parsers share one contract: they return a
 * command, or nothing with either a specific error set or the error left empty, in which case
 * ParseLine fills in the row's usage text. The quoted flag on each token travels along, because it
 * decides whether text may count as a keyword or a number.
 */
#include "app/script_parser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/number_text.h"

namespace script {

// Scans left to right, one token per turn of the outer loop. On an error it returns at once with
// the tokens read so far still in the result, so callers must check the error before using them.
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
    // Reached only where a token could start, so '#' opens a comment there but is ordinary text
    // inside a word: "a#b" is one token, while "a #b" gives just "a".
    if (c == '#') break;
    Token t;
    if (c == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        const char d = line[i];
        if (d == '\\') {
          // A backslash as the last character has nothing to escape; leaving the loop with closed
          // still false reports it as an unterminated string.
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
      // A closing quote must be followed by a blank, a comment or the end of the line. Otherwise
      // "a"b would silently split into two tokens.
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

namespace {

// The text of a number: at most one leading sign, and '+' only before a digit
// or a point ("+5", "+.5"), so "+-5" and "++5" are refused.
std::optional<std::string_view> NumberText(const Token& t) {
  // Quoting makes a token a string for good, so "5" in quotes is never read as a number.
  if (t.quoted || t.text.empty()) return std::nullopt;
  std::string_view s = t.text;
  if (s.front() == '+') {
    // std::from_chars takes a leading '-' but not a '+', so the plus is dropped here. The check
    // after it keeps "+-5" from slipping through as "-5".
    s.remove_prefix(1);
    if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) {
      return std::nullopt;
    }
  }
  return s;
}

// Converts the whole token or nothing. The end pointer must reach the end of the text, so "12x" is
// refused though 12 would parse, and a value out of range for T is refused through ec.
template <class T>
std::optional<T> FromChars(const Token& t) {
  const auto s = NumberText(t);
  if (!s) return std::nullopt;
  T v{};
  const char* e = s->data() + s->size();
  auto [p, ec] = std::from_chars(s->data(), e, v);
  if (ec != std::errc() || p != e) return std::nullopt;
  return v;
}

}  // namespace

std::optional<long> ParseInt(const Token& t) {
  return FromChars<long>(t);
}

std::optional<double> ParseNumber(const Token& t) {
  const auto s = NumberText(t);
  if (!s) return std::nullopt;
  auto v = engine::ParseDecimal(*s);
  // Infinities and NaN stop here, so the range checks in the callers only have to deal with finite
  // values.
  if (v && !std::isfinite(*v)) return std::nullopt;
  return v;
}

namespace {

using Args = std::span<const Token>;

// Keywords match exactly, case included, and only when unquoted: down matches, while Down or
// "down" in quotes does not.
bool Word(const Token& t, std::string_view word) {
  return !t.quoted && t.text == word;
}

std::optional<engine::Key> KeyByName(const Token& t) {
  static constexpr std::pair<std::string_view, engine::Key> kKeys[] = {
      {"Back", engine::Key::Back},
      {"Right", engine::Key::Right},
      {"Left", engine::Key::Left},
      {"Up", engine::Key::Up},
      {"Down", engine::Key::Down},
      {"Z", engine::Key::Z},
      {"X", engine::Key::X},
      {"Enter", engine::Key::Enter},
      // The letters a desktop player steers with, as the window maps them.
      {"W", engine::Key::Up},
      {"A", engine::Key::Left},
      {"S", engine::Key::Down},
      {"D", engine::Key::Right}};
  for (auto& [name, key] : kKeys) {
    if (Word(t, name)) return key;
  }
  return std::nullopt;
}

// long is wider than 32 bits on some platforms, so the range is checked before narrowing:
// 2147483648 is refused instead of wrapping to a negative int.
std::optional<int> Int32(const Token& t) {
  auto v = ParseInt(t);
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
  return static_cast<int>(*v);
}

// Two numbers from args[i], args[i + 1].
bool Point(Args a, size_t i, double& x, double& y) {
  // Reads two tokens without checking the size, so callers must test the argument count first. x
  // and y are written only when both numbers are good.
  auto px = ParseNumber(a[i]), py = ParseNumber(a[i + 1]);
  if (!px || !py) return false;
  x = *px;
  y = *py;
  return true;
}

std::optional<Command> ParseFrames(Args a, std::string& error) {
  std::optional<long> n;
  // The order of the tests matters: the count guards a[0], and n is assigned before it is read.
  // Zero is accepted.
  if (a.size() != 1 || !(n = ParseInt(a[0])) || *n < 0) {
    error = "frames: N must be a whole number >= 0";
    return std::nullopt;
  }
  return cmd::Frames{*n};
}

std::optional<Command> ParseWait(Args a, std::string& error) {
  std::optional<double> s;
  if (a.size() != 1 || !(s = ParseNumber(a[0])) || *s < 0) {
    error = "wait: S must be a number of seconds >= 0";
    return std::nullopt;
  }
  return cmd::Wait{*s};
}

// Leaves error unset on every failure, so a wrong key name or action is answered with the usage
// line.
std::optional<Command> ParseKey(Args a, std::string&) {
  if (a.size() != 2) return std::nullopt;
  const auto key = KeyByName(a[1]);
  if (!key) return std::nullopt;
  using A = cmd::Key::Action;
  if (Word(a[0], "down")) return cmd::Key{A::Down, *key};
  if (Word(a[0], "up")) return cmd::Key{A::Up, *key};
  if (Word(a[0], "press")) return cmd::Key{A::Press, *key};
  return std::nullopt;
}

std::optional<Command> ParsePointer(Args a, std::string&) {
  cmd::Pointer p;
  // The size test has to come first, since Point reads a[1] and a[2] unchecked.
  if (a.size() != 3 || !Point(a, 1, p.x, p.y)) return std::nullopt;
  using A = cmd::Pointer::Action;
  if (Word(a[0], "down")) {
    p.action = A::Down;
  } else if (Word(a[0], "move")) {
    p.action = A::Move;
  } else if (Word(a[0], "up")) {
    p.action = A::Up;
  } else {
    return std::nullopt;
  }
  return p;
}

std::optional<Command> ParseTap(Args a, std::string&) {
  cmd::Tap t;
  if (a.size() != 2 || !Point(a, 0, t.x, t.y)) return std::nullopt;
  return t;
}

// Bounds the work of one swipe: the runner queues a frame and a move for each step, so the largest
// swipe already makes 200000 operations besides the press and release.
constexpr long kMostSwipeFrames = 100000;

std::optional<Command> ParseSwipe(Args a, std::string& error) {
  cmd::Swipe s;
  if (a.size() < 4 || a.size() > 5 || !Point(a, 0, s.x1, s.y1) || !Point(a, 2, s.x2, s.y2)) {
    return std::nullopt;
  }
  // Without a fifth argument the default in cmd::Swipe stands, which is 6 frames. The lower bound
  // of 1 also matters to the runner, which divides by the frame count.
  if (a.size() == 5) {
    auto f = ParseInt(a[4]);
    if (!f || *f < 1 || *f > kMostSwipeFrames) {
      error = "swipe: F must be a whole number from 1 to " + std::to_string(kMostSwipeFrames);
      return std::nullopt;
    }
    s.frames = *f;
  }
  return s;
}

std::optional<Command> ParseClick(Args a, std::string&) {
  if (a.size() != 1) return std::nullopt;
  return cmd::Click{a[0].text};
}

std::optional<Command> ParseSend(Args a, std::string& error) {
  if (a.size() < 2 || a.size() > 3) return std::nullopt;
  cmd::Send s{a[0].text, a[1].text, {}};
  if (a.size() == 3) {
    // The quotes choose the type of the argument: 5 is sent as an int, "5" in quotes as a string,
    // and a bare word such as abc is an error. With only two arguments s.arg keeps its default
    // value.
    if (a[2].quoted) {
      s.arg = a[2].text;
    } else if (auto v = Int32(a[2])) {
      s.arg = *v;
    } else {
      error = "send: ARG must be a 32-bit whole number or a \"string\"";
      return std::nullopt;
    }
  }
  return s;
}

std::optional<Command> ParseApp(Args a, std::string&) {
  if (a.size() != 1) return std::nullopt;
  if (Word(a[0], "pause")) return cmd::App{true};
  if (Word(a[0], "resume")) return cmd::App{false};
  return std::nullopt;
}

std::optional<Command> ParseClock(Args a, std::string& error) {
  if (a.size() != 2 || !Word(a[0], "advance")) return std::nullopt;
  auto s = ParseNumber(a[1]);
  if (!s || *s < 0) {
    error = "clock advance: S must be a number of seconds >= 0";
    return std::nullopt;
  }
  return cmd::ClockAdvance{*s};
}

std::optional<Command> ParsePref(Args a, std::string& error) {
  // Tried before the four-token check below, because delete is the only form with two tokens. The
  // key may be quoted or bare, as only its text is used.
  if (a.size() == 2 && Word(a[0], "delete")) return cmd::PrefDelete{a[1].text};
  if (a.size() != 4 || !Word(a[0], "set")) return std::nullopt;
  if (Word(a[2], "int")) {
    auto v = Int32(a[3]);
    if (!v) {
      error = "pref set: N must be a 32-bit whole number";
      return std::nullopt;
    }
    return cmd::PrefSetInt{a[1].text, *v};
  }
  // The value must be quoted here; a bare word falls through to the usage error.
  if (Word(a[2], "string") && a[3].quoted) return cmd::PrefSetString{a[1].text, a[3].text};
  return std::nullopt;
}

std::optional<Command> ParsePrint(Args a, std::string&) {
  if (a.empty()) return std::nullopt;
  cmd::Print p;
  // Only the text is kept, so whether a word was quoted no longer matters to the query. The list
  // is never empty, which the runner relies on when it reads the first word.
  for (const Token& t : a) p.what.push_back(t.text);
  return p;
}

std::optional<Command> ParseScreenshot(Args a, std::string&) {
  if (a.size() != 1) return std::nullopt;
  return cmd::Screenshot{a[0].text};
}

std::optional<Command> ParseQuit(Args a, std::string&) {
  if (!a.empty()) return std::nullopt;
  return cmd::Quit{};
}

// The table drives both the lookup in ParseLine and the usage texts, so a new command needs a row
// here, an alternative in Command and a Queue overload in the runner. It is built during static
// initialization, so initializers of globals in other source files must not rely on it.
const std::vector<CommandRow> kCommands = {
    {"frames", {"frames N"}, ParseFrames},
    {"wait", {"wait S"}, ParseWait},
    {"key", {"key down NAME", "key up NAME", "key press NAME"}, ParseKey},
    {"pointer", {"pointer down X Y", "pointer move X Y", "pointer up X Y"}, ParsePointer},
    {"tap", {"tap X Y"}, ParseTap},
    {"swipe", {"swipe X1 Y1 X2 Y2 [F]"}, ParseSwipe},
    {"click", {"click NAME"}, ParseClick},
    {"send", {"send OBJECT HANDLER [ARG]"}, ParseSend},
    {"app", {"app pause", "app resume"}, ParseApp},
    {"clock", {"clock advance S"}, ParseClock},
    {"pref", {"pref set KEY int N", "pref set KEY string \"S\"", "pref delete KEY"}, ParsePref},
    {"print", {"print WHAT"}, ParsePrint},
    {"screenshot", {"screenshot PATH"}, ParseScreenshot},
    {"quit", {"quit"}, ParseQuit},
};

}  // namespace

std::span<const CommandRow> Commands() {
  return kCommands;
}

// Joins the forms with bars, for example "usage: app pause | app resume".
std::string Usage(const CommandRow& row) {
  std::string s = "usage: ";
  for (size_t i = 0; i < row.forms.size(); ++i) {
    if (i > 0) s += " | ";
    s += row.forms[i];
  }
  return s;
}

// Exactly one of three results comes back: a command, an error, or neither for a blank or comment
// line.
ParsedLine ParseLine(std::string_view line) {
  ParsedLine out;
  if (line.find('\0') != std::string_view::npos) {
    out.error = "a NUL byte in the line";
    return out;
  }
  Tokenized tk = Tokenize(line);
  if (!tk.error.empty()) {
    out.error = std::move(tk.error);
    return out;
  }
  if (tk.tokens.empty()) return out;
  const Token& word = tk.tokens.front();
  // A view into tk.tokens, valid only while tk lives. The commands copy the text they need, so
  // they may outlive it.
  const Args args = std::span<const Token>(tk.tokens).subspan(1);
  for (const CommandRow& row : kCommands) {
    // Word refuses quoted tokens, so a command name in quotes ends up as an unknown command.
    if (!Word(word, row.name)) continue;
    out.command = row.parse(args, out.error);
    // A parser that set its own error keeps it; the usage is only the fallback.
    if (!out.command && out.error.empty()) out.error = Usage(row);
    return out;
  }
  out.error = "unknown command \"" + word.text + "\"";
  for (const Token& t : args) out.error += " " + t.text;
  return out;
}

// Runs the full parser, so extra blanks, a trailing comment or quotes around messages still count,
// while a malformed line or a further argument gives false.
bool AsksForMessages(std::string_view line) {
  const ParsedLine p = ParseLine(line);
  const auto* print = p.command ? std::get_if<cmd::Print>(&*p.command) : nullptr;
  return print && print->what.size() == 1 && print->what[0] == "messages";
}

}  // namespace script
