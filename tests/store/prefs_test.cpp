/*
 * Exercises the SQLite settings store through its public calls, mostly by writing with one object
 * and reading with a second one opened on the same file, which separates what was saved from what
 * was merely remembered. Later tests give the store bad surroundings: unusable paths, a locked
 * file, and files that are damaged or belong to something else. In those it must stay usable,
 * report the problem in the log and preserve what it found. Each test has its own folder, and the
 * log is drained before a step whose message is checked.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/store/sqlite_prefs.h"
#include "store/store_files_helpers.h"

namespace store {
namespace {

using engine::Log;
using test::LoggedProblem;
using test::ReadFile;
using test::RunSql;
using test::WriteFile;

namespace fs = std::filesystem;

// A fresh temporary folder per test; the store lives at dir/prefs.db.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the real name over the X's, so the pattern must be a writable string.
    std::string pattern = (fs::temp_directory_path() / "mw-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "prefs.db").string();
    Log::Drain();
  }
  void TearDown() override {
    std::error_code ec;
    // The error code keeps a failed clean-up from throwing out of the teardown.
    fs::remove_all(dir_, ec);
  }

  // Follows the current path_, so a test that moves the store changes path_ first. It may be
  // called while another store is still open on the file.
  std::unique_ptr<SqlitePrefs> Reopen() { return std::make_unique<SqlitePrefs>(path_); }

  fs::path dir_;
  std::string path_;
};

// Keys and values that would break a store that formats them into SQL or
// treats them as C strings.
struct Awkward {
  std::string key;
  std::string text;
};
// The strings with zero bytes carry explicit lengths, 10 and 5, because a plain literal would end
// at the first zero. The empty key and the empty value are ordinary entries and must be kept like
// the rest.
const Awkward kAwkward[] = {
    {"plain", "value"},
    {"it's", "O'Brien said \"hi\""},
    {"'); DROP TABLE prefs;--", "x'); DELETE FROM prefs;--"},
    {"\"; DELETE FROM prefs WHERE \"1\"=\"1", "?1 ?2 :name @x $y"},
    {"unicode ключ 鍵 🐍", "Привет, 世界, مرحبا, ไทย"},
    {"empty value", ""},
    {"", "empty key"},
    {std::string("nul\0inside", 10), std::string("a\0b\0c", 5)},
    {"percent %s %d %n", "backslash \\ and newline\n"},
};

TEST_F(PrefsTest, StringsRoundTripThroughReopen) {
  {
    SqlitePrefs prefs(path_);
    ASSERT_TRUE(prefs.persistent());
    // All are written before the first is read, so a key that was cut short or confused with
    // another would show up as a wrong value.
    for (const Awkward& a : kAwkward) prefs.SetString(a.key, a.text);
    for (const Awkward& a : kAwkward) EXPECT_EQ(prefs.GetString(a.key, "missing"), a.text);
  }
  auto prefs = Reopen();
  EXPECT_FALSE(prefs->setAsidePath().has_value());
  // An equal count shows that no two keys merged and that none of the SQL in them ran.
  EXPECT_EQ(prefs->All().size(), std::size(kAwkward));
  for (const Awkward& a : kAwkward) {
    SCOPED_TRACE(a.key);
    EXPECT_TRUE(prefs->HasKey(a.key));
    // The fallback "missing" tells a stored empty text from an absent one.
    EXPECT_EQ(prefs->GetString(a.key, "missing"), a.text);
  }
}

TEST_F(PrefsTest, IntegersRoundTripThroughReopen) {
  const std::pair<std::string, int> values[] = {{"zero", 0},      {"one", 1},       {"minus", -1},
                                                {"max", INT_MAX}, {"min", INT_MIN}, {"'); --", 42}};
  {
    SqlitePrefs prefs(path_);
    for (const auto& [key, value] : values) prefs.SetInt(key, value);
  }
  auto prefs = Reopen();
  for (const auto& [key, value] : values) {
    SCOPED_TRACE(key);
    // The fallback 7 is not among the values, so a lost key cannot pass, not even the one holding
    // zero.
    EXPECT_EQ(prefs->GetInt(key, 7), value);
  }
}

TEST_F(PrefsTest, MissingKeysGiveTheFallback) {
  SqlitePrefs prefs(path_);
  EXPECT_FALSE(prefs.HasKey("jezik"));
  EXPECT_EQ(prefs.GetInt("MuzikaOn", 1), 1);
  EXPECT_EQ(prefs.GetString("jezik", "Engleski"), "Engleski");
  // With no fallback given, a missing text reads as empty and a missing number as 0.
  EXPECT_EQ(prefs.GetString("jezik"), "");
  EXPECT_EQ(prefs.GetInt("brojKoina"), 0);
}

TEST_F(PrefsTest, AKeyHoldsOneTypeAndWritingTheOtherReplacesIt) {
  {
    SqlitePrefs prefs(path_);
    prefs.SetInt("a", 5);
    prefs.SetString("a", "five");
    prefs.SetString("b", "six");
    prefs.SetInt("b", 6);
    // Reading a key as the other type gives the fallback and converts nothing: "a" went from 5 to
    // "five", so asking for a number returns -1.
    EXPECT_EQ(prefs.GetInt("a", -1), -1);
    EXPECT_EQ(prefs.GetString("a", "fb"), "five");
    EXPECT_EQ(prefs.GetInt("b", -1), 6);
    EXPECT_EQ(prefs.GetString("b", "fb"), "fb");
  }
  auto prefs = Reopen();
  EXPECT_EQ(prefs->GetInt("a", -1), -1);
  EXPECT_EQ(prefs->GetString("a", "fb"), "five");
  EXPECT_EQ(prefs->GetInt("b", -1), 6);
  EXPECT_EQ(prefs->GetString("b", "fb"), "fb");
  EXPECT_EQ(prefs->All(), (std::map<std::string, SqlitePrefs::Value>{{"a", "five"}, {"b", 6}}));
}

TEST_F(PrefsTest, DeletesPersist) {
  {
    SqlitePrefs prefs(path_);
    prefs.SetInt("keep", 1);
    prefs.SetInt("drop", 2);
    prefs.SetString("dropText", "x");
    prefs.DeleteKey("drop");
    prefs.DeleteKey("dropText");
    // Deleting an absent key must do no harm; the reopened store still holds exactly "keep".
    prefs.DeleteKey("never existed");
    EXPECT_FALSE(prefs.HasKey("drop"));
    EXPECT_TRUE(prefs.HasKey("keep"));
  }
  {
    auto prefs = Reopen();
    EXPECT_EQ(prefs->All(), (std::map<std::string, SqlitePrefs::Value>{{"keep", 1}}));
    // Clears a store that was loaded from disk, then writes once more, to show that it stays
    // usable and that the old rows do not return.
    prefs->DeleteAll();
    EXPECT_TRUE(prefs->All().empty());
    prefs->SetString("after", "clear");
  }
  auto prefs = Reopen();
  EXPECT_EQ(prefs->All(), (std::map<std::string, SqlitePrefs::Value>{{"after", "clear"}}));
}

TEST_F(PrefsTest, AllIsOrderedByKey) {
  SqlitePrefs prefs(path_);
  // Written out of order on purpose, so order of insertion cannot pass for order by key.
  prefs.SetInt("temaBroj", 2);
  prefs.SetString("jezik", "Srpski");
  prefs.SetInt("brojKoina", 150);
  std::vector<std::string> keys;
  for (const auto& [key, value] : prefs.All()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"brojKoina", "jezik", "temaBroj"}));
}

TEST_F(PrefsTest, MissingParentFoldersAreCreated) {
  path_ = (dir_ / "a" / "b" / "prefs.db").string();
  {
    SqlitePrefs prefs(path_);
    EXPECT_TRUE(prefs.persistent());
    prefs.SetInt("x", 3);
  }
  EXPECT_EQ(Reopen()->GetInt("x"), 3);
}

TEST_F(PrefsTest, AnEmptyFileIsANewStoreNotADamagedOne) {
  // SQLite takes a file of zero bytes for a new database, and the store must agree and not set it
  // aside.
  WriteFile(path_, "");
  SqlitePrefs prefs(path_);
  EXPECT_FALSE(prefs.setAsidePath().has_value());
  EXPECT_TRUE(prefs.persistent());
  prefs.SetInt("x", 1);
  EXPECT_EQ(Reopen()->GetInt("x"), 1);
}

TEST_F(PrefsTest, UsesWriteAheadJournal) {
  { SqlitePrefs(path_).SetInt("x", 1); }
  sqlite3* db = nullptr;
  // The journal mode is recorded in the database file, so a separate plain connection can see what
  // the store chose.
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST_F(PrefsTest, MemoryStoreNeverTouchesTheDisk) {
  fs::path before = fs::current_path();
  // From inside the empty folder, a store that took ":memory:" for a file name would leave a file
  // there to be found.
  fs::current_path(dir_);
  {
    SqlitePrefs prefs(":memory:");
    EXPECT_FALSE(prefs.persistent());
    prefs.SetInt("a", 1);
    prefs.SetString("b", "two");
    prefs.DeleteKey("a");
    EXPECT_EQ(prefs.GetString("b"), "two");
    EXPECT_FALSE(prefs.HasKey("a"));
  }
  // Restored before the folder is checked and removed, so the process is not left in a deleted
  // directory.
  fs::current_path(before);
  EXPECT_TRUE(fs::is_empty(dir_));
  // A second memory store starts empty: nothing is shared with the first.
  EXPECT_TRUE(SqlitePrefs(":memory:").All().empty());
}

TEST_F(PrefsTest, AnUnusablePathKeepsSettingsInMemory) {
  // A plain file stands where a parent folder is needed, so the folder cannot be created. The
  // store has to fall back to memory and leave that file as it was.
  WriteFile(dir_ / "file", "not a folder");
  path_ = (dir_ / "file" / "prefs.db").string();
  SqlitePrefs prefs(path_);
  EXPECT_FALSE(prefs.persistent());
  EXPECT_TRUE(LoggedProblem({"file"}));
  prefs.SetInt("a", 4);
  EXPECT_EQ(prefs.GetInt("a"), 4);
  EXPECT_EQ(ReadFile(dir_ / "file"), "not a folder");
}

TEST_F(PrefsTest, AFolderAtTheStorePathIsLeftAlone) {
  // Unlike a damaged file, a folder is not renamed out of the way; its contents stay in place and
  // the settings live in memory.
  fs::create_directory(path_);
  WriteFile(fs::path(path_) / "keep.txt", "mine");
  SqlitePrefs prefs(path_);
  EXPECT_FALSE(prefs.persistent());
  EXPECT_FALSE(prefs.setAsidePath().has_value());
  EXPECT_TRUE(LoggedProblem({"not a file"}));
  EXPECT_EQ(ReadFile(fs::path(path_) / "keep.txt"), "mine");
  prefs.SetInt("a", 1);
  EXPECT_EQ(prefs.GetInt("a"), 1);
}

TEST_F(PrefsTest, AFailedWriteIsLoggedAndTheValueStaysForTheSession) {
  SqlitePrefs prefs(path_);
  prefs.SetInt("before", 1);

  // Another connection holds the write lock, so the store's write fails.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  // Clears earlier messages, so the problem found below comes from a write made under the lock.
  Log::Drain();
  prefs.SetInt("during", 2);
  prefs.SetString("text", "kept");
  EXPECT_TRUE(LoggedProblem({"during"}));
  // The file refused this value, so it can only come from what the store holds in memory.
  EXPECT_EQ(prefs.GetInt("during"), 2);
  EXPECT_EQ(prefs.GetString("text"), "kept");
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  // Once the lock is gone, writes reach the file again.
  prefs.SetInt("after", 3);
  auto reopened = Reopen();
  EXPECT_EQ(reopened->GetInt("before"), 1);
  EXPECT_EQ(reopened->GetInt("after"), 3);
}

// A store file in a given damaged state, as it would be found at start.
struct Damage {
  const char* name;
  // Writes the damaged store at `path`; `scratch` is a folder to build in.
  void (*make)(const fs::path& path, const fs::path& scratch);
};

// GoogleTest finds this by argument type and prints the damage's name in place of raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

// Fails at the very start, since a SQLite file must begin with a fixed header. The bytes after the
// text are computed, so every run gets the same file.
void MakeGarbage(const fs::path& path, const fs::path&) {
  std::string bytes = "this is not a database, just some text\n";
  for (int i = 0; i < 200; ++i) bytes += static_cast<char>(i * 37 % 251);
  WriteFile(path, bytes);
}

// Keeps a valid header but loses later pages. The inner scope closes the store first, so its
// journal is merged into the main file before that is copied.
void MakeTruncated(const fs::path& path, const fs::path& scratch) {
  fs::path whole = scratch / "whole.db";
  {
    SqlitePrefs prefs(whole.string());
    for (int i = 0; i < 2000; ++i) prefs.SetString("key" + std::to_string(i), std::string(40, 'v'));
  }
  std::string bytes = ReadFile(whole);
  ASSERT_GT(bytes.size(), 16384u);
  // The extra 100 bytes make the cut fall inside a page: 81920 bytes, for example, would be cut to
  // 41060.
  WriteFile(path, bytes.substr(0, bytes.size() / 2 + 100));
}

// A healthy database with someone else's table, so an integrity check alone would accept it.
void MakeOtherSchema(const fs::path& path, const fs::path&) {
  RunSql(path, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)");
}

// Here the table name matches but the columns do not, so looking for the name is not enough
// either.
void MakeOtherPrefsLayout(const fs::path& path, const fs::path&) {
  RunSql(path, "CREATE TABLE prefs(name TEXT, value BLOB); INSERT INTO prefs VALUES('a', 1)");
}

class DamagedStoreTest : public PrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsSetAsideIntactAndTheStoreStartsEmpty) {
  fs::path scratch = dir_ / "scratch";
  fs::create_directory(scratch);
  GetParam().make(path_, scratch);
  // Read before the store opens the file, to compare with the set-aside copy byte for byte.
  const std::string original = ReadFile(path_);
  ASSERT_FALSE(original.empty());

  {
    SqlitePrefs prefs(path_);
    ASSERT_TRUE(prefs.setAsidePath().has_value());
    const std::string aside = *prefs.setAsidePath();
    // rfind from position 0 matches only at the start, so this tests the prefix.
    EXPECT_EQ(aside.rfind(path_ + ".damaged-", 0), 0u) << aside;
    // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
    EXPECT_TRUE(ReadFile(aside) == original) << "the set-aside file changed";
    EXPECT_TRUE(LoggedProblem({path_, aside}));
    EXPECT_TRUE(prefs.persistent());
    EXPECT_TRUE(prefs.All().empty());
    prefs.SetInt("fresh", 9);
  }
  auto prefs = Reopen();
  // The replacement must itself be a sound store, or every start would set another file aside.
  EXPECT_FALSE(prefs->setAsidePath().has_value());
  EXPECT_EQ(prefs->All(), (std::map<std::string, SqlitePrefs::Value>{{"fresh", 9}}));
}

// The last argument names each case after its damage. GoogleTest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest,
                         ::testing::Values(Damage{"Garbage", MakeGarbage},
                                           Damage{"Truncated", MakeTruncated},
                                           Damage{"OtherSchema", MakeOtherSchema},
                                           Damage{"OtherPrefsLayout", MakeOtherPrefsLayout}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, SideFilesAreSetAsideWithTheStore) {
  MakeGarbage(path_, dir_);
  // A journal left behind would sit beside the new store under the name SQLite expects for its
  // own, so both side files must move along, each keeping its ending.
  WriteFile(path_ + "-wal", "old journal bytes");
  WriteFile(path_ + "-shm", "old shared memory bytes");
  SqlitePrefs prefs(path_);
  ASSERT_TRUE(prefs.setAsidePath().has_value());
  const std::string aside = *prefs.setAsidePath();
  EXPECT_EQ(ReadFile(aside + "-wal"), "old journal bytes");
  EXPECT_EQ(ReadFile(aside + "-shm"), "old shared memory bytes");
  prefs.SetInt("fresh", 1);
  EXPECT_EQ(Reopen()->GetInt("fresh"), 1);
}

TEST_F(PrefsTest, EachDamagedStoreGetsItsOwnAsideName) {
  std::vector<std::string> asides;
  for (int i = 0; i < 3; ++i) {
    // The text up to and including the digit is 16 characters, which is the length compared at the
    // end; the padding only makes the file longer.
    WriteFile(path_, "garbage number " + std::to_string(i) + std::string(100, '#'));
    // Each round begins with the main file alone. Removing a file that is not there is no error.
    fs::remove(path_ + "-wal");
    fs::remove(path_ + "-shm");
    SqlitePrefs prefs(path_);
    ASSERT_TRUE(prefs.setAsidePath().has_value());
    asides.push_back(*prefs.setAsidePath());
  }
  for (int i = 0; i < 3; ++i) {
    // Checked after all three rounds, so a reused name would show as an earlier file overwritten
    // by a later one.
    EXPECT_EQ(ReadFile(asides[i]).substr(0, 16), "garbage number " + std::to_string(i));
  }
}

}  // namespace
}  // namespace store
