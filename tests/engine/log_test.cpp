// The log buffer the automation protocol drains: levels kept, drained once,
// bounded with the oldest lines dropped first.

#include "engine/log.h"

#include <string>
#include <thread>
#include <vector>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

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
  while (drained.size() < static_cast<size_t>(kThreads * kLines) / 2) {
    for (LogLine& line : Log::Drain()) drained.push_back(std::move(line));
  }
  for (std::thread& w : writers) w.join();
  for (LogLine& line : Log::Drain()) drained.push_back(std::move(line));
  ASSERT_EQ(drained.size(), static_cast<size_t>(kThreads * kLines));
  std::vector<int> next(kThreads, 0);
  for (const LogLine& line : drained) {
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
  ASSERT_GE(lines.size(), Log::kMaxBuffered * 9 / 10);
  EXPECT_EQ(lines.back().text, "line " + std::to_string(total - 1));
  // What is kept is the newest, unbroken run.
  const size_t first = total - lines.size();
  EXPECT_EQ(lines.front().text, "line " + std::to_string(first));
}

}  // namespace
}  // namespace engine::testing
