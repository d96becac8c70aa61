/*
 * Starts the opener program as a child process and returns without waiting for it. Launch accepts
 * web addresses and OpenFolder absolute paths, and both hand over to Spawn, whose result says that
 * the opener started, not that anything was shown.
 */
#include "platform/posix/browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/log.h"

extern char** environ;

namespace posix {

void DesktopBrowser::Open(const std::string& url) {
  Launch(url);
}

bool DesktopBrowser::Launch(const std::string& url) {
  if (!engine::IsWebAddress(url)) {
    engine::Log::Warning("browser: refused to open an address that is not http or https: " + url);
    return false;
  }
  return Spawn(url);
}

void DesktopBrowser::OpenFolder(const std::string& path) {
  // An absolute path starts with '/', so the opener never reads it as an option.
  if (path.empty() || path.front() != '/') {
    engine::Log::Warning("browser: refused to show something that is not a folder: " + path);
    return;
  }
  Spawn(path);
}

bool DesktopBrowser::Spawn(const std::string& argument) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // argv takes writable char pointers, so both strings are copied into locals that outlive the
  // call.
  std::string program = opener_;
  std::string address = argument;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // The error comes back as the return value, not in errno, hence strerror(rc) below.
  const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    engine::Log::Warning("browser: cannot run " + opener_ + ": " + std::strerror(rc));
    return false;
  }
  // Reap the opener when it ends, without blocking the game.
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait; giving up then would leave the ended child a zombie.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace posix
