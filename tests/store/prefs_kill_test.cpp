#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/log.h"
#include "kill_harness.h"
#include "platform/store/sqlite_prefs.h"

// Durability of the settings store: a writer killed at random moments never
// loses a write that had returned, and never leaves a damaged file.

namespace store {
namespace {

using engine::Log;

namespace fs = std::filesystem;

constexpr int kKills = 50;

// The child: opens the store, continues the count it finds there, and writes
// forever. After each write returns, its number goes to the parent.
[[noreturn]] void WriteUntilKilled(const std::string& path, int reportFd) {
  Log::SetEcho(false);
  SqlitePrefs prefs(path);
  for (int32_t n = prefs.GetInt("counter", 0) + 1;; ++n) {
    prefs.SetInt("k" + std::to_string(n), n);
    prefs.SetInt("counter", n);
    if (write(reportFd, &n, sizeof n) != sizeof n) _exit(3);
  }
}

// Every row of the store as seen by SQLite itself, and its integrity verdict.
struct FileState {
  std::string integrity;
  std::map<std::string, int64_t> ints;
};

FileState ReadWithSqlite(const std::string& path) {
  FileState state;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    state.integrity = "cannot open";
    sqlite3_close(db);
    return state;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    state.integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  } else {
    state.integrity = sqlite3_errmsg(db);
  }
  sqlite3_finalize(stmt);
  // The table does not exist yet when the first child died while opening.
  if (sqlite3_prepare_v2(db, "SELECT key, ivalue FROM prefs WHERE type = 'int'", -1, &stmt,
                         nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      state.ints[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
          sqlite3_column_int64(stmt, 1);
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return state;
}

TEST(PrefsKillTest, KilledWriterNeverLosesOrDamagesCommittedSettings) {
  const fs::path dir = kill_harness::TempFolder("mw-prefs-kill");
  ASSERT_FALSE(dir.empty());
  const std::string path = (dir / "prefs.db").string();

  const auto reports = kill_harness::KillRepeatedly(
      kKills, [&](int fd) { WriteUntilKilled(path, fd); },
      [&](const kill_harness::Reports& r) {
        const int32_t lastCommitted = r.last;
        if (!fs::exists(path)) return;  // killed before the file was created
        FileState state = ReadWithSqlite(path);
        ASSERT_EQ(state.integrity, "ok");
        // Every number ever reported is a returned write: all must be there.
        for (int32_t n = 1; n <= lastCommitted; ++n) {
          auto it = state.ints.find("k" + std::to_string(n));
          ASSERT_NE(it, state.ints.end()) << "lost committed k" << n;
          ASSERT_EQ(it->second, n);
        }
        if (lastCommitted > 0) {
          ASSERT_GE(state.ints["counter"], lastCommitted);
        }
      });
  EXPECT_GT(reports.count, 0) << "no write ever completed before a kill";

  // The store reopens through SqlitePrefs without being set aside.
  Log::Drain();
  SqlitePrefs prefs(path);
  EXPECT_FALSE(prefs.setAsidePath().has_value());
  EXPECT_GE(prefs.GetInt("counter"), reports.last);
  EXPECT_EQ(prefs.GetInt("k" + std::to_string(reports.last)), reports.last);

  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace store
