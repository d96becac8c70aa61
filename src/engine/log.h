#pragma once

#include <string>
#include <string_view>
#include <vector>

// The process-wide log: every line goes to standard error (when echo is on)
// and into a bounded buffer that the automation protocol drains. Safe to use
// from any thread (the sound and the first frame are made on threads of
// their own); lines keep the order in which they were written.

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

const char* LogLevelName(LogLevel level);

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Returns the buffered lines and empties the buffer.
  static std::vector<LogLine> Drain();
  // A copy of the lines kept since the last Drain (without draining).
  static std::vector<LogLine> Buffered();
  // Echo to standard error of lines at or above this level (Debug by default).
  static void SetEchoLevel(LogLevel level);
  static void SetEcho(bool on);
  // Where echoed lines go instead of standard error (null: standard error
  // again), each with its level and without its line end: a web page hands
  // them to its console in one call, without the C library's stream.
  using EchoWriter = void (*)(LogLevel level, std::string_view text);
  static void SetEchoWriter(EchoWriter writer);
  // Holds back the echo of the lines written from now on (they are still
  // buffered), until EndHold: with `show` it echoes them then, in order;
  // without, only those at Warning or above. A windowed start holds its
  // lines until the window is open, so a run without a display says so on
  // one line and nothing else.
  static void HoldEcho();
  static void EndHold(bool show);

  // At most this many lines are buffered; older ones are dropped first.
  static constexpr size_t kMaxBuffered = 10000;
};

}  // namespace engine
