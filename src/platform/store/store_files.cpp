/*
 * Finds a free, time-stamped name for a settings store and renames its files to it, the main file
 * first and then whichever side files exist. Both public moves run through one helper and differ
 * only in whether the main file goes along. Separate checks look for files on disk and for
 * SQLite's header.
 */
#include "platform/store/store_files.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/log.h"

namespace store {

namespace fs = std::filesystem;

namespace {

// Local time to the second, so two moves within one second get the same text and Move has to
// number them.
std::string Timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// An empty or unopenable file is not foreign; a 5-byte one is, being shorter than the header.
bool IsForeignFile(const std::string& path) {
  static constexpr char kMagic[] = "SQLite format 3";  // with its NUL: 16 bytes
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  char header[sizeof kMagic] = {};
  in.read(header, sizeof header);
  std::streamsize got = in.gcount();
  return got > 0 && (got < static_cast<std::streamsize>(sizeof header) ||
                     std::memcmp(header, kMagic, sizeof header) != 0);
}

namespace {

std::optional<std::string> Move(const std::string& path, const std::string& tag, bool withMain,
                                std::string& error) {
  const std::string base = path + "." + tag + "-" + Timestamp();
  std::string target;
  std::error_code ec;
  for (int n = 0; n < 100; ++n) {
    std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
    // Side names count too, since rename replaces an existing file on POSIX.
    bool taken = Exists(candidate);
    for (const char* suffix : kSideSuffixes) taken = taken || Exists(candidate + suffix);
    if (taken) continue;
    if (!withMain || !Exists(path)) {
      target = candidate;  // only side files to move
      break;
    }
    fs::rename(path, candidate, ec);
    if (!ec) {
      target = candidate;
      break;
    }
  }
  // `ec` holds the last failed rename; it is clear here only when all 100 names were taken.
  if (target.empty()) {
    error = ec ? ec.message() : "every name for it is taken";
    return std::nullopt;
  }
  // False when only side files are to go, as the chosen name was free.
  bool moved = Exists(target);
  for (const char* suffix : kSideSuffixes) {
    if (!Exists(path + suffix)) continue;
    fs::rename(path + suffix, target + suffix, ec);
    // One failure does not stop the rest, so a new name can be returned with `error` set.
    if (ec) {
      engine::Log::Error("settings store side file " + path + suffix + " could not be moved to " +
                         target + suffix + " (" + ec.message() + ")");
      error = ec.message();
    } else {
      moved = true;
    }
  }
  if (!moved) return std::nullopt;
  return target;
}

}  // namespace

std::optional<std::string> MoveAside(const std::string& path, const std::string& tag,
                                     std::string& error) {
  return Move(path, tag, true, error);
}

std::optional<std::string> MoveSideFilesAside(const std::string& path, const std::string& tag,
                                              std::string& error) {
  return Move(path, tag, false, error);
}

bool HasSideFiles(const std::string& path) {
  for (const char* suffix : kSideSuffixes) {
    if (Exists(path + suffix)) return true;
  }
  return false;
}

}  // namespace store
