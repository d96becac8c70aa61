#include "engine/log.h"

#include <cstdio>

namespace engine {

namespace {

struct LogState {
  std::vector<LogLine> lines;
  LogLevel echoLevel = LogLevel::Debug;
  bool echo = true;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (s.lines.size() >= kMaxBuffered)
    s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxBuffered / 10);
  s.lines.push_back({level, std::string(text)});
  if (s.echo && level >= s.echoLevel) {
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
                 text.data());
  }
}

std::vector<LogLine> Log::Drain() {
  std::vector<LogLine> out;
  out.swap(State().lines);
  return out;
}

const std::vector<LogLine>& Log::Buffered() {
  return State().lines;
}

void Log::SetEchoLevel(LogLevel level) {
  State().echoLevel = level;
}

void Log::SetEcho(bool on) {
  State().echo = on;
}

}  // namespace engine
