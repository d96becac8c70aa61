#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/log.h"
#include "platform/store/sqlite_prefs.h"
#include "store/store_files_helpers.h"

// The journal files SQLite keeps beside the store: never deleted, never
// taken over by another store, and replaying one is said once.

namespace store {
namespace {

using engine::Log;
using test::ProblemLines;
using test::ReadFile;
using test::WriteFile;

namespace fs = std::filesystem;

class SideFilesTest : public ::testing::Test {
 public:
  enum class Main { None, Copied, Empty };

 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mw-side-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "prefs.sqlite").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The files of a store that is still open with writes only in its journal,
  // copied to `path_` as a run that was killed would leave them, with the
  // store file, without it, or with the empty file of a store that never
  // reached its first checkpoint.
  void LeaveJournal(Main main) {
    const std::string live = (dir_ / "live.sqlite").string();
    auto prefs = std::make_unique<SqlitePrefs>(live);
    prefs->SetInt("brojKoina", 1200);
    prefs->SetString("jezik", "Srpski");
    ASSERT_GT(fs::file_size(live + "-wal"), 0u);
    if (main == Main::Copied) fs::copy_file(live, path_);
    if (main == Main::Empty) WriteFile(path_, "");
    fs::copy_file(live + "-wal", path_ + "-wal");
    fs::copy_file(live + "-shm", path_ + "-shm");
    prefs.reset();
    Log::Drain();
  }

  fs::path dir_;
  std::string path_;
};

class OrphanedJournalTest : public SideFilesTest,
                            public ::testing::WithParamInterface<SideFilesTest::Main> {};

// SQLite itself would take an empty file for a new store and drop the journal.
TEST_P(OrphanedJournalTest, IsSetAsideUnderTheStoresName) {
  LeaveJournal(GetParam());
  const std::string wal = ReadFile(path_ + "-wal");
  const std::string shm = ReadFile(path_ + "-shm");

  SqlitePrefs prefs(path_);
  ASSERT_TRUE(prefs.orphansPath().has_value());
  const std::string aside = *prefs.orphansPath();
  EXPECT_EQ(aside.rfind(path_ + ".orphaned-", 0), 0u) << aside;
  EXPECT_TRUE(ReadFile(aside + "-wal") == wal) << "the journal changed";
  EXPECT_TRUE(ReadFile(aside + "-shm") == shm);
  EXPECT_EQ(ProblemLines({path_, aside}).size(), 1u);

  // The new store starts empty and works, with a journal of its own.
  EXPECT_TRUE(prefs.persistent());
  EXPECT_TRUE(prefs.All().empty());
  prefs.SetInt("fresh", 1);
  EXPECT_TRUE(prefs.Saved("fresh"));
  EXPECT_TRUE(ReadFile(aside + "-wal") == wal);
}

INSTANTIATE_TEST_SUITE_P(Beside, OrphanedJournalTest,
                         ::testing::Values(SideFilesTest::Main::None, SideFilesTest::Main::Empty),
                         [](const auto& info) {
                           return info.param == SideFilesTest::Main::None ? "NoStore"
                                                                          : "EmptyStore";
                         });

TEST_F(SideFilesTest, AStaleJournalIsAppliedAndSaidOnce) {
  LeaveJournal(Main::Copied);
  {
    SqlitePrefs prefs(path_);
    EXPECT_FALSE(prefs.setAsidePath().has_value());
    EXPECT_TRUE(prefs.persistent());
    EXPECT_EQ(prefs.GetInt("brojKoina"), 1200);
    EXPECT_EQ(prefs.GetString("jezik"), "Srpski");
    prefs.SetInt("posle", 2);
    const auto lines = ProblemLines({path_});
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("journal"), std::string::npos) << lines[0];
  }
  // Once applied and closed cleanly, the next open has nothing to say.
  Log::Drain();
  SqlitePrefs again(path_);
  EXPECT_EQ(again.All(), (std::map<std::string, SqlitePrefs::Value>{
                             {"brojKoina", 1200}, {"jezik", "Srpski"}, {"posle", 2}}));
  EXPECT_TRUE(ProblemLines({path_}).empty());
}

// The journal of another database (here one without the store's table),
// left beside a sound store: SQLite would read the store through it.
class ForeignJournalTest : public SideFilesTest {
 protected:
  void LeaveForeignJournal() {
    const std::string other = (dir_ / "other.sqlite").string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "CREATE TABLE notes(a, b); INSERT INTO notes VALUES (1, 'x');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_GT(fs::file_size(other + "-wal"), 0u);
    fs::copy_file(other + "-wal", path_ + "-wal");
    sqlite3_close(db);
  }
};

TEST_F(ForeignJournalTest, OnlyTheSideFilesAreSetAsideAndTheStoreIsKept) {
  {
    SqlitePrefs prefs(path_);
    prefs.SetInt("brojKoina", 1234);
  }
  ASSERT_FALSE(fs::exists(path_ + "-wal"));
  LeaveForeignJournal();
  const std::string wal = ReadFile(path_ + "-wal");
  Log::Drain();

  SqlitePrefs prefs(path_);
  EXPECT_FALSE(prefs.setAsidePath().has_value());
  ASSERT_TRUE(prefs.sideFilesAsidePath().has_value());
  const std::string aside = *prefs.sideFilesAsidePath();
  EXPECT_TRUE(ReadFile(aside + "-wal") == wal) << "the journal is kept as it was";
  EXPECT_FALSE(fs::exists(aside)) << "the store itself stays in place";
  EXPECT_TRUE(prefs.persistent());
  EXPECT_EQ(prefs.GetInt("brojKoina"), 1234);
  // One line says what happened; none claims the journal was applied.
  const auto lines = ProblemLines({path_});
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find(aside), std::string::npos) << lines[0];
  prefs.SetInt("posle", 1);
  EXPECT_TRUE(prefs.Saved("posle"));
}

TEST_F(ForeignJournalTest, AStoreDamagedItselfIsSetAsideAfterItsSideFiles) {
  WriteFile(path_, "SQLite format 3" + std::string(1, '\0') + std::string(4080, 'z'));
  LeaveForeignJournal();
  const std::string store = ReadFile(path_);
  Log::Drain();

  SqlitePrefs prefs(path_);
  ASSERT_TRUE(prefs.setAsidePath().has_value());
  EXPECT_TRUE(ReadFile(*prefs.setAsidePath()) == store) << "the damaged store is kept as it was";
  EXPECT_TRUE(prefs.persistent());
  EXPECT_TRUE(prefs.All().empty());
}

}  // namespace
}  // namespace store
