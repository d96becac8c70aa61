#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/store/sqlite_prefs.h"
#include "small_disk.h"
#include "store/fault_vfs.h"
#include "store/store_files_helpers.h"

// Trouble around a sound settings store is not damage: for each condition,
// what must happen to the file and to the player's values.

namespace store {
namespace {

using engine::Log;
using test::CurrentFaults;
using test::FaultVfsName;
using test::ProblemLines;
using test::ReadFile;

namespace fs = std::filesystem;

class StoreConditionTest;

struct Condition {
  const char* name;
  // Needs a disk of its own (a small tmpfs) that can fill up or turn read-only.
  bool ownDisk;
  // Arises only after the store has opened, during play.
  bool duringPlay;
  void (*arise)(StoreConditionTest&);
  void (*clear)(StoreConditionTest&);
  // The stored settings are in use while the condition lasts.
  bool shown;
  // Writes made meanwhile reach the file once the condition clears.
  bool retried;
  // A piece of the one log line that names the cause.
  const char* cause;
};

void PrintTo(const Condition& condition, std::ostream* out) {
  *out << condition.name;
}

// A store in a folder of its own; the folder is a 1 MiB tmpfs when this
// process may mount one (as root), so that it can fill up or turn read-only.
class StoreConditionTest : public ::testing::TestWithParam<Condition> {
 public:
  void FillDisk() { ASSERT_TRUE(small_disk::Fill(dir_ / "filler")); }
  void FreeDisk() { fs::remove(dir_ / "filler"); }
  void Remount(unsigned long flags) {
    ASSERT_EQ(mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | flags, nullptr), 0)
        << std::strerror(errno);
  }
  // Another connection that takes the lock and keeps it: in exclusive
  // locking mode nobody else may even read.
  void HoldLock(bool exclusive) {
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other_), SQLITE_OK);
    if (exclusive) Run("PRAGMA locking_mode=EXCLUSIVE");
    Run("BEGIN IMMEDIATE");
    Run("INSERT INTO prefs(key, type, ivalue) VALUES('drugi', 'int', 1)");
    if (exclusive) Run("COMMIT");
  }
  void ReleaseLock() {
    if (sqlite3_get_autocommit(other_) == 0) Run("COMMIT");
    sqlite3_close(other_);
    other_ = nullptr;
  }

 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mw-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    dir_ = root_ / "disk";
    fs::create_directory(dir_);
    mounted_ = small_disk::Mount(dir_, "1m");
    if (GetParam().ownDisk && !mounted_) GTEST_SKIP() << "cannot mount a small disk here";
    path_ = (dir_ / "prefs.sqlite").string();
    CurrentFaults() = {};
  }
  void TearDown() override {
    CurrentFaults() = {};
    if (other_ != nullptr) sqlite3_close(other_);
    if (mounted_) small_disk::Unmount(dir_);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  void Run(const char* sql) {
    char* error = nullptr;
    int rc = sqlite3_exec(other_, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
  }

  // Every file of the folder but the store itself, its journal and the filler.
  std::vector<std::string> OtherFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name != "prefs.sqlite" && name != "prefs.sqlite-wal" && name != "prefs.sqlite-shm" &&
          name != "filler") {
        names.push_back(name);
      }
    }
    return names;
  }

  fs::path root_, dir_;
  std::string path_;
  bool mounted_ = false;
  sqlite3* other_ = nullptr;
};

TEST_P(StoreConditionTest, KeepsTheStoreInPlaceAndLosesNoStoredValue) {
  const Condition& c = GetParam();
  {
    SqlitePrefs prefs(path_);
    ASSERT_TRUE(prefs.persistent());
    prefs.SetInt("brojKoina", 1200);
    prefs.SetString("jezik", "Srpski");
  }
  const std::string stored = ReadFile(path_);
  Log::Drain();

  if (!c.duringPlay) c.arise(*this);
  {
    SqlitePrefs prefs(path_, FaultVfsName());
    if (c.duringPlay) {
      ASSERT_TRUE(prefs.persistent());
      c.arise(*this);
    }
    EXPECT_EQ(prefs.GetInt("brojKoina"), c.shown ? 1200 : 0);
    EXPECT_EQ(prefs.GetString("jezik"), c.shown ? "Srpski" : "");

    // Play goes on: changes show, and are marked as not saved.
    prefs.SetInt("brojKoina", 1300);
    prefs.SetString("jezik", "Engleski");
    EXPECT_EQ(prefs.GetInt("brojKoina"), 1300);
    EXPECT_EQ(prefs.GetString("jezik"), "Engleski");
    EXPECT_FALSE(prefs.Saved("brojKoina"));
    EXPECT_FALSE(prefs.Saved("jezik"));

    // Nothing of the player's is moved or deleted, and one line says why.
    EXPECT_FALSE(prefs.setAsidePath().has_value());
    EXPECT_TRUE(fs::exists(path_));
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
    const auto lines = ProblemLines({path_});
    EXPECT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_EQ(ProblemLines({path_, c.cause}).size(), 1u) << ::testing::PrintToString(lines);
    // A store that is not written keeps its bytes.
    if (!c.retried) {
      EXPECT_TRUE(ReadFile(path_) == stored);
    }

    c.clear(*this);
    prefs.SetInt("posle", 1);  // the next write tries the file again
    EXPECT_EQ(prefs.Saved("brojKoina"), c.retried);
    EXPECT_EQ(prefs.Saved("posle"), c.retried);
  }

  CurrentFaults() = {};
  SqlitePrefs after(path_);
  EXPECT_FALSE(after.setAsidePath().has_value());
  EXPECT_EQ(after.GetInt("brojKoina"), c.retried ? 1300 : 1200);
  EXPECT_EQ(after.GetString("jezik"), c.retried ? "Engleski" : "Srpski");
  EXPECT_EQ(after.HasKey("posle"), c.retried);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, StoreConditionTest,
    ::testing::Values(
        Condition{"FullDiskAtStart", true, false, [](StoreConditionTest& t) { t.FillDisk(); },
                  [](StoreConditionTest& t) { t.FreeDisk(); }, true, true, "disk is full"},
        Condition{"FullDiskDuringPlay", true, true, [](StoreConditionTest& t) { t.FillDisk(); },
                  [](StoreConditionTest& t) { t.FreeDisk(); }, true, true, "disk is full"},
        Condition{"NoReadPermission", false, false,
                  [](StoreConditionTest&) { CurrentFaults().denyRead = true; },
                  [](StoreConditionTest&) { CurrentFaults().denyRead = false; }, false, false,
                  "permission"},
        Condition{"NoWritePermission", false, false,
                  [](StoreConditionTest&) { CurrentFaults().denyWrite = true; },
                  [](StoreConditionTest&) { CurrentFaults().denyWrite = false; }, true, true,
                  "permission"},
        Condition{"ReadOnlyFolder", true, false,
                  [](StoreConditionTest& t) { t.Remount(MS_RDONLY); },
                  [](StoreConditionTest& t) { t.Remount(0); }, true, true, "read-only disk"},
        Condition{"WriteLockHeld", false, false, [](StoreConditionTest& t) { t.HoldLock(false); },
                  [](StoreConditionTest& t) { t.ReleaseLock(); }, true, true, "another program"},
        Condition{"ExclusiveLockHeld", false, false,
                  [](StoreConditionTest& t) { t.HoldLock(true); },
                  [](StoreConditionTest& t) { t.ReleaseLock(); }, false, false, "another program"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same conditions for real, as a user who is not root (for whom
// permissions do not apply): a store owned by root in root's folder.
TEST(StorePermissionsTest, AnotherUsersStoreIsReadWhenItMayBeAndNeverMoved) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string pattern = (fs::temp_directory_path() / "mw-perm-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  fs::permissions(dir, fs::perms(0755));
  const std::string path = (dir / "prefs.sqlite").string();
  {
    SqlitePrefs prefs(path);
    prefs.SetInt("brojKoina", 1200);
  }
  struct Case {
    const char* name;
    fs::perms mode;
    bool shown;  // the other user may read it
  };
  const Case cases[] = {{"ReadableFileInAFolderNotTheirs", fs::perms(0644), true},
                        {"UnreadableFile", fs::perms(0600), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::permissions(path, c.mode);
    EXPECT_EXIT(
        {
          if (setgid(65534) != 0 || setuid(65534) != 0) std::_Exit(10);
          Log::SetEcho(false);
          SqlitePrefs prefs(path);
          if (prefs.GetInt("brojKoina") != (c.shown ? 1200 : 0)) std::_Exit(11);
          prefs.SetInt("brojKoina", 1300);
          if (prefs.Saved("brojKoina") || prefs.GetInt("brojKoina") != 1300) std::_Exit(12);
          if (prefs.setAsidePath() || ProblemLines({path}).size() != 1) std::_Exit(13);
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    fs::permissions(path, fs::perms(0644));
    EXPECT_EQ(SqlitePrefs(path).GetInt("brojKoina"), 1200);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"prefs.sqlite"});
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace store
