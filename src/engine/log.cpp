/*
 * Keeps one shared state behind one mutex: each written line goes into a bounded buffer, and a
 * line that passes the echo switch and level is also printed at once or, during a hold, queued
 * until the hold ends. The switch and level are read as a line is written, so changing them later
 * leaves queued lines alone. Draining empties the buffer but not the queue.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogLine> lines;
  LogLevel echoLevel = LogLevel::Debug;
  bool echo = true;
  bool holding = false;
  std::vector<LogLine> held;
  Log::EchoWriter writer = nullptr;
};

LogState& State() {
  static LogState state;
  return state;
}

// With the state's lock held.
void Echo(LogLevel level, std::string_view text) {
  // Runs under the lock, which is not recursive: a writer that calls back into Log would deadlock.
  if (Log::EchoWriter writer = State().writer) {
    writer(level, text);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
               text.data());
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
  std::lock_guard<std::mutex> lock(s.mutex);
  // At 10000 lines the oldest 1000 go in one step, leaving 9001 with the new one, so the costly
  // shift of the rest is needed only once per 1000 lines.
  if (s.lines.size() >= kMaxBuffered)
    s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxBuffered / 10);
  s.lines.push_back({level, std::string(text)});
  if (s.echo && level >= s.echoLevel) {
    if (s.holding) {
      s.held.push_back({level, std::string(text)});
    } else {
      Echo(level, text);
    }
  }
}

void Log::HoldEcho() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.holding = true;
}

void Log::EndHold(bool show) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.holding) return;
  s.holding = false;
  for (const LogLine& line : s.held) {
    if (show || line.level >= LogLevel::Warning) Echo(line.level, line.text);
  }
  s.held.clear();
}

std::vector<LogLine> Log::Drain() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::vector<LogLine> out;
  // Swapping hands the lines over without copying and leaves the buffer empty.
  out.swap(s.lines);
  return out;
}

std::vector<LogLine> Log::Buffered() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.lines;
}

void Log::SetEchoLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.echoLevel = level;
}

void Log::SetEcho(bool on) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.echo = on;
}

void Log::SetEchoWriter(EchoWriter writer) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.writer = writer;
}

}  // namespace engine
