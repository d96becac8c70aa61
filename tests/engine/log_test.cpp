// The log buffer the automation protocol drains: levels kept, drained once,
// bounded with the oldest lines dropped first.

#include "engine/log.h"

#include <string>
#include <thread>
#include <vector>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

// Log's functions are static, so the buffer outlives each test. The fixture drains it before and
// after, so no test counts another's lines, and turns echo back on when it ends.
class LogBuffer : public ::testing::Test {
 protected:
  LogBuffer() {
    Log::SetEcho(false);
    Log::Drain();
  }
  ~LogBuffer() override {
    Log::Drain();
    Log::SetEcho(true);
  }
};

TEST_F(LogBuffer, KeepsLinesWithTheirLevelsUntilDrained) {
  Log::Info("one");
  Log::Warning("two");
  Log::Error("three");
  Log::Debug("four");
  // Buffered only looks: the Drain that follows still returns all four lines.
  EXPECT_EQ(Log::Buffered().size(), 4u);
  const std::vector<LogLine> lines = Log::Drain();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[0].text, "one");
  EXPECT_EQ(lines[1].level, LogLevel::Warning);
  EXPECT_EQ(lines[2].level, LogLevel::Error);
  EXPECT_EQ(lines[3].level, LogLevel::Debug);
  EXPECT_STREQ(LogLevelName(lines[1].level), "warning");
  EXPECT_TRUE(Log::Drain().empty());
}

// Held lines are buffered at once and echoed only when the hold ends: all of
// them, or, when they are not wanted, only the warnings and errors.
TEST_F(LogBuffer, HeldLinesAreEchoedAtTheEndOfTheHoldOrOnlyTheirWarnings) {
  Log::SetEcho(true);
  for (const bool show : {true, false}) {
    SCOPED_TRACE(show ? "shown" : "dropped");
    ::testing::internal::CaptureStderr();
    Log::HoldEcho();
    Log::Info("seed 5");
    Log::Warning("no data folder");
    EXPECT_EQ(Log::Buffered().size(), 2u);
    const std::string during = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(during, "");
    ::testing::internal::CaptureStderr();
    Log::EndHold(show);
    Log::Info("after");
    const std::string after = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(after, std::string(show ? "[info] seed 5\n" : "") +
                         "[warning] no data folder\n[info] after\n");
    Log::Drain();
  }
  Log::SetEcho(false);
}

// A writer of the echo gets each echoed line with its level, instead of
// standard error, and follows the echo's level and holds; without it the
// lines go to standard error again.
std::vector<std::string>& Written() {
  static std::vector<std::string> written;
  return written;
}
void WriteTo(LogLevel level, std::string_view text) {
  Written().push_back(std::string(LogLevelName(level)) + ":" + std::string(text));
}

TEST_F(LogBuffer, AnEchoWriterGetsTheEchoedLinesInsteadOfStandardError) {
  Written().clear();
  Log::SetEcho(true);
  Log::SetEchoWriter(WriteTo);
  ::testing::internal::CaptureStderr();
  Log::Info("one");
  Log::SetEchoLevel(LogLevel::Warning);
  Log::Info("not echoed");
  Log::Error("two");
  Log::SetEchoLevel(LogLevel::Debug);
  Log::HoldEcho();
  Log::Debug("held");
  EXPECT_EQ(Written().size(), 2u);
  Log::EndHold(true);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Written(), (std::vector<std::string>{"info:one", "error:two", "debug:held"}));
  EXPECT_EQ(Log::Drain().size(), 4u);

  Log::SetEchoWriter(nullptr);
  ::testing::internal::CaptureStderr();
  Log::Warning("back");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] back\n");
  EXPECT_EQ(Written().size(), 3u);
  Log::SetEcho(false);
}

// Threads writing at once lose no line, and each one's lines keep their order.
TEST_F(LogBuffer, LinesFromSeveralThreadsAreAllKeptInOrder) {
  constexpr int kThreads = 4, kLines = 2000;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t) {
    writers.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) Log::Info(std::to_string(t) + " " + std::to_string(i));
    });
  }
  std::vector<LogLine> drained;
  // Draining here can overlap with the writing. The loop stops once 4000 of the 8000 lines are in,
  // and the rest are collected after the join, when no writer can add more.
  while (drained.size() < static_cast<size_t>(kThreads * kLines) / 2) {
    for (LogLine& line : Log::Drain()) drained.push_back(std::move(line));
  }
  for (std::thread& w : writers) w.join();
  for (LogLine& line : Log::Drain()) drained.push_back(std::move(line));
  ASSERT_EQ(drained.size(), static_cast<size_t>(kThreads * kLines));
  std::vector<int> next(kThreads, 0);
  for (const LogLine& line : drained) {
    // For "3 17", stoi stops at the space and gives thread 3, and the part after the space gives
    // 17. So next[3] must be 17 and then becomes 18; a lost, doubled or swapped line breaks the
    // match.
    const int t = std::stoi(line.text);
    const int i = std::stoi(line.text.substr(line.text.find(' ') + 1));
    ASSERT_EQ(i, next[static_cast<size_t>(t)]) << line.text;
    ++next[static_cast<size_t>(t)];
  }
}

TEST_F(LogBuffer, DropsTheOldestLinesWhenFull) {
  const size_t total = Log::kMaxBuffered + 500;
  for (size_t i = 0; i < total; ++i) Log::Info("line " + std::to_string(i));
  const std::vector<LogLine> lines = Log::Drain();
  ASSERT_LE(lines.size(), Log::kMaxBuffered);
  // The buffer may drop old lines in batches, so up to a tenth below the limit is accepted. The
  // exact size then tells which line must be first.
  ASSERT_GE(lines.size(), Log::kMaxBuffered * 9 / 10);
  EXPECT_EQ(lines.back().text, "line " + std::to_string(total - 1));
  // What is kept is the newest, unbroken run.
  const size_t first = total - lines.size();
  EXPECT_EQ(lines.front().text, "line " + std::to_string(first));
}

}  // namespace
}  // namespace engine::testing
