#pragma once

// Runs a child process that works until it is killed with SIGKILL at a
// random moment, and collects the numbers it reported on a pipe, one per
// finished step. Tests of what survives a kill share it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>

namespace kill_harness {

// What the killed children reported: the last number and how many in all.
struct Reports {
  int32_t last = 0;
  int64_t count = 0;
};

// Forks `child` (given the pipe's write end; it must never return) and kills
// it after 0.5 to 8 ms. Every other run (odd `run`) waits for the child's
// first report before the delay, so that kills land among the steps even on a
// machine slow to start the child; the others may die anywhere, while the
// child is still opening its store too. Fails the test if the child stopped
// by itself.
inline void KillOnce(int run, std::mt19937& random, const std::function<void(int reportFd)>& child,
                     Reports& reports) {
  std::uniform_int_distribution<int> delayUs(500, 8000);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(fds[0]);
    child(fds[1]);
    _exit(4);
  }
  close(fds[1]);
  int32_t n = 0;
  if (run % 2 == 1 && read(fds[0], &n, sizeof n) == sizeof n) {
    reports.last = n;
    ++reports.count;
  }
  std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the child stopped by itself with status " << status;
  while (read(fds[0], &n, sizeof n) == sizeof n) {
    reports.last = n;
    ++reports.count;
  }
  close(fds[0]);
}

// A new empty folder under the system's temporary folder, named from `prefix`.
inline std::filesystem::path TempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// `runs` children killed one after another (see KillOnce), each followed by
// `check` of what survived; stops at the first fatal failure. Returns all
// that the children reported.
inline Reports KillRepeatedly(int runs, const std::function<void(int reportFd)>& child,
                              const std::function<void(const Reports&)>& check) {
  std::mt19937 random(std::random_device{}());
  Reports reports;
  for (int run = 0; run < runs; ++run) {
    SCOPED_TRACE("kill " + std::to_string(run));
    KillOnce(run, random, child, reports);
    if (::testing::Test::HasFatalFailure()) break;
    check(reports);
    if (::testing::Test::HasFatalFailure()) break;
  }
  return reports;
}

}  // namespace kill_harness
