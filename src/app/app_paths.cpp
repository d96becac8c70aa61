/*
 * Works out default places for the settings store and the game data from environment variables and
 * the file system. The functions only compute paths and create nothing on disk; when a lookup
 * fails they return a fallback value. The ":memory:" given for a missing home folder is the same
 * text PersistentDataFolder tests for, so the two must stay equal.
 */
#include "app/app_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/log.h"

// The installed data folder seen from the installed executable's folder
// (share/mazewinder beside bin/), so that a moved or DESTDIR install finds it.
#ifndef MW_INSTALL_DATA_FROM_BIN
#define MW_INSTALL_DATA_FROM_BIN "../share/mazewinder"
#endif

namespace app_paths {

namespace fs = std::filesystem;

std::string DefaultPrefsPath() {
  fs::path base;
  // A relative value is passed over as if unset, and HOME is tried next.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
    base = fs::path(home) / ".local" / "share";
  } else {
    engine::Log::Warning("no home folder: settings are kept in memory only");
    return ":memory:";
  }
  return (base / "mazewinder" / "prefs.sqlite").string();
}

std::string PersistentDataFolder(const std::string& prefsPath) {
  if (prefsPath.empty() || prefsPath == ":memory:") return {};
  std::error_code ec;
  const fs::path full = fs::absolute(fs::path(prefsPath), ec);
  return ec ? std::string() : full.parent_path().string();
}

std::string DefaultDataDir(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec && argv0) exe = fs::absolute(argv0, ec);
  std::vector<fs::path> candidates;
  if (!exe.empty()) {
    const fs::path dir = exe.parent_path();
    candidates.push_back(dir / "data");
    // Normalizing folds the "..": /usr/bin gives /usr/share/mazewinder.
    candidates.push_back((dir / MW_INSTALL_DATA_FROM_BIN).lexically_normal());
  }
#ifdef MW_SOURCE_DATA_DIR
  candidates.push_back(MW_SOURCE_DATA_DIR);
#endif
  for (const fs::path& c : candidates) {
    if (fs::is_directory(c, ec)) return c.string();
  }
  // With no existing folder the last candidate is returned, so the caller's warning can name a
  // path.
  return candidates.empty() ? "data" : candidates.back().string();
}

}  // namespace app_paths
