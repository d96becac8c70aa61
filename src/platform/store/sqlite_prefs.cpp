#include "platform/store/sqlite_prefs.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/log.h"
#include "platform/store/sqlite_statement.h"
#include "platform/store/store_files.h"

// Storage layout: one row per key in table prefs. `type` says which value
// column is meaningful ('int' -> ivalue, 'string' -> svalue); the other one is
// NULL. Every write is one autocommit statement, so a kill at any moment
// leaves either the old or the new row, never a torn one (WAL journal).

namespace store {

using engine::Log;
namespace fs = std::filesystem;

namespace {

constexpr const char* kMemoryPath = ":memory:";
constexpr const char* kTypeInt = "int";
constexpr const char* kTypeString = "string";
// How long a write waits for a lock held by another connection before it
// fails; short, because the game thread is the one waiting.
constexpr int kBusyTimeoutMs = 250;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, ivalue INTEGER, svalue TEXT)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, ivalue, svalue) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ivalue = excluded.ivalue, "
    "svalue = excluded.svalue";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, type, ivalue, svalue FROM prefs";

// True for errors that mean the file itself is unusable as a store, as
// opposed to a passing condition (another program holding a lock, no memory)
// that is no reason to move the user's file away.
bool IsDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
      return true;
    default:
      return false;
  }
}

// What is wrong with the layout of an opened, readable database; empty when
// it holds our table (other tables are tolerated) or no table at all.
std::string SchemaProblem(sqlite3* db) {
  Statement tables(db, "SELECT name FROM sqlite_schema WHERE type = 'table'");
  if (!tables.ok()) return "its schema cannot be read: " + tables.error();
  std::set<std::string> names;
  while (tables.Step() == SQLITE_ROW) names.insert(tables.ColumnText(0));
  if (names.empty()) return {};
  if (names.count("prefs") == 0) return "it is a database of another kind (no prefs table)";

  Statement info(db, "PRAGMA table_info(prefs)");
  if (!info.ok()) return "its prefs table cannot be read: " + info.error();
  std::set<std::string> columns;
  bool keyIsPrimary = false;
  while (info.Step() == SQLITE_ROW) {
    std::string name = info.ColumnText(1);
    if (name == "key" && sqlite3_column_int(info.get(), 5) == 1) keyIsPrimary = true;
    columns.insert(std::move(name));
  }
  const std::set<std::string> expected = {"key", "type", "ivalue", "svalue"};
  if (columns != expected || !keyIsPrimary) return "its prefs table has another layout";
  return {};
}

// SQLite may read a name starting with "file:" as a URI; a "./" in front
// keeps it a plain relative file name.
std::string SqliteFileName(const std::string& path) {
  return path.rfind("file:", 0) == 0 ? "./" + path : path;
}

}  // namespace

SqlitePrefs::SqlitePrefs(std::string path) : path_(std::move(path)) {
  if (!Open()) {
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  Load();
}

SqlitePrefs::~SqlitePrefs() {
  if (db_ != nullptr) sqlite3_close_v2(db_);
}

// Opens the file store, moving a damaged file aside once and starting fresh.
// False means no file backs this store: values live in the cache only.
bool SqlitePrefs::Open() {
  if (path_ == kMemoryPath) return false;
  if (path_.empty()) {
    Log::Warning("settings store has no file name; settings are kept in memory only");
    return false;
  }
  {
    // A folder, device or pipe at the path is somebody else's: it is never
    // moved, and the settings stay in memory.
    std::error_code ec;
    const fs::file_status st = fs::status(path_, ec);
    if (!ec && fs::exists(st) && !fs::is_regular_file(st)) {
      Log::Error("settings store " + path_ + " is not a file; settings are kept in memory only");
      return false;
    }
  }
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) {
      Log::Error("settings store folder " + parent.string() + " cannot be created (" +
                 ec.message() + "); settings are kept in memory only");
      return false;
    }
  }

  // After a set-aside, the fresh store may be opened only when the file and
  // every side file are gone from the original path.
  auto movedAside = [this](bool hadSetAside) {
    if (setAside_.has_value() == hadSetAside) return false;
    for (const char* suffix : kSideSuffixes) {
      if (Exists(path_ + suffix)) {
        Log::Error("settings store side file " + path_ + suffix +
                   " is still in place; settings are kept in memory only");
        return false;
      }
    }
    return !Exists(path_);
  };

  // Something that plainly is no database is moved before SQLite opens it.
  if (IsForeignFile(path_)) {
    SetAside("it is not a SQLite database");
    if (!movedAside(false)) return false;
  }
  for (int attempt = 0;; ++attempt) {
    const bool hadSetAside = setAside_.has_value();
    int rc = sqlite3_open_v2(SqliteFileName(path_).c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      std::string why = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
      sqlite3_close_v2(db_);
      db_ = nullptr;
      if (attempt > 0 || !Exists(path_) || !IsDamage(rc)) {
        Log::Error("settings store " + path_ + " cannot be opened (" + why +
                   "); settings are kept in memory only");
        return false;
      }
      SetAside("it cannot be opened: " + why);
    } else {
      // While the file is examined, closing must not fold its journal into
      // it: a file that is set aside keeps the bytes it had.
      sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      sqlite3_busy_timeout(db_, kBusyTimeoutMs);
      if (Check()) break;
      if (attempt > 0) {
        Log::Error("settings store " + path_ + " is unusable even when new; " +
                   "settings are kept in memory only");
        return false;
      }
    }
    if (!movedAside(hadSetAside)) return false;
  }

  std::string mode;
  int rc = QueryText(db_, "PRAGMA journal_mode=WAL", &mode);
  if (rc != SQLITE_OK || mode != "wal") {
    Log::Warning("settings store " + path_ + " runs without a write-ahead journal (" +
                 (rc != SQLITE_OK ? std::string(sqlite3_errmsg(db_)) : mode) + ")");
  }
  Exec(db_, "PRAGMA synchronous=NORMAL");
  rc = Exec(db_, kCreateTable);
  if (rc != SQLITE_OK) {
    Log::Error("settings store " + path_ + " cannot create its table (" + sqlite3_errmsg(db_) +
               "); settings are kept in memory only");
    return false;
  }
  if (sqlite3_db_readonly(db_, "main") == 1) {
    Log::Error("settings store " + path_ + " is read-only; changes will not be saved");
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return true;
}

// True when the opened file is a sound store (or a new, empty database).
// A damaged file is set aside; a file that is only busy is left alone.
bool SqlitePrefs::Check() {
  std::string result;
  int rc = QueryText(db_, "PRAGMA quick_check", &result);
  std::string problem;
  if (rc != SQLITE_OK) {
    std::string why = sqlite3_errmsg(db_);
    if (!IsDamage(rc)) {
      Log::Error("settings store " + path_ + " cannot be read (" + why +
                 "); settings are kept in memory only");
      return false;
    }
    problem = "it is not a readable database: " + why;
  } else if (result != "ok") {
    problem = "its integrity check failed: " + result;
  } else {
    problem = SchemaProblem(db_);
  }
  if (problem.empty()) return true;
  SetAside(problem);
  return false;
}

// Closes the database and renames the store file, with its side files under
// the same new name, to "<path>.damaged-<time>" (a number is added when that
// exists). Nothing is ever deleted. Sets setAside_ when the store was moved.
void SqlitePrefs::SetAside(const std::string& why) {
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;

  std::string error;
  std::optional<std::string> target = MoveAside(path_, "damaged", error);
  if (!target) {
    Log::Error("settings store " + path_ + " is damaged (" + why +
               ") and could not be set aside (" + error + ")");
    return;
  }
  setAside_ = target;
  Log::Error("settings store " + path_ + " is damaged (" + why + "); moved it to " + *target +
             " and started with default settings");
}

// Fills the cache from the table. Rows that do not make sense (unknown type,
// an integer out of range) are skipped and logged; the rest still load.
void SqlitePrefs::Load() {
  cache_.DeleteAll();
  if (db_ == nullptr) return;
  Statement stmt(db_, kSelectAll);
  if (!stmt.ok()) {
    Log::Error("settings store " + path_ + " cannot be read: " + stmt.error());
    return;
  }
  int rc;
  int skipped = 0;
  while ((rc = stmt.Step()) == SQLITE_ROW) {
    std::string key = stmt.ColumnText(0);
    std::string type = stmt.ColumnText(1);
    if (type == kTypeInt && sqlite3_column_type(stmt.get(), 2) == SQLITE_INTEGER) {
      sqlite3_int64 value = sqlite3_column_int64(stmt.get(), 2);
      if (value >= INT_MIN && value <= INT_MAX) {
        cache_.Set(key, static_cast<int>(value));
        continue;
      }
    } else if (type == kTypeString) {
      cache_.Set(key, stmt.ColumnText(3));
      continue;
    }
    ++skipped;
  }
  if (rc != SQLITE_DONE) {
    Log::Error("settings store " + path_ + " could not be read completely: " + stmt.error());
  }
  if (skipped > 0) {
    Log::Warning("settings store " + path_ + ": skipped " + std::to_string(skipped) +
                 " unreadable entries");
  }
}

// Writes one key (or deletes it when value is null) in its own autocommit
// statement, or within the open transaction. A failure is logged and
// answered false; the cache already holds the new state.
bool SqlitePrefs::Write(std::string_view key, const Value* value) {
  if (db_ == nullptr) return false;
  Statement stmt(db_, value != nullptr ? kUpsert : kDelete);
  int rc = stmt.prepareResult();
  if (stmt.ok()) {
    stmt.BindText(1, key);
    if (value != nullptr) {
      if (const int* number = std::get_if<int>(value)) {
        stmt.BindText(2, kTypeInt);
        stmt.BindInt(3, *number);
      } else {
        stmt.BindText(2, kTypeString);
        stmt.BindText(4, std::get<std::string>(*value));
      }
    }
    rc = stmt.Step();
  }
  if (rc != SQLITE_DONE) {
    Log::Error("settings store " + path_ + ": saving \"" + std::string(key) + "\" failed (" +
               sqlite3_errmsg(db_) + "); the value is kept for this session");
    return false;
  }
  return true;
}

void SqlitePrefs::Set(std::string_view key, Value value) {
  Write(key, &value);
  cache_.Set(key, std::move(value));
}

// All or nothing: a failed write rolls the whole change back, and when the
// transaction cannot even begin nothing is written, so the values on disk
// never disagree. The cache holds the new values either way, as with Set.
void SqlitePrefs::SetMany(std::span<const std::pair<std::string, Value>> values) {
  for (const auto& [key, value] : values) cache_.Set(key, value);
  if (db_ == nullptr) return;
  if (Exec(db_, "BEGIN IMMEDIATE") != SQLITE_OK) {
    Log::Error("settings store " + path_ + ": saving " + std::to_string(values.size()) +
               " values together could not begin (" + sqlite3_errmsg(db_) +
               "); they are kept for this session");
    return;
  }
  bool written = true;
  for (const auto& [key, value] : values) written = Write(key, &value) && written;
  if (written && Exec(db_, "COMMIT") == SQLITE_OK) return;
  Log::Error("settings store " + path_ + ": saving " + std::to_string(values.size()) +
             " values together failed (" + sqlite3_errmsg(db_) +
             "); none was saved, they are kept for this session");
  Exec(db_, "ROLLBACK");
}

void SqlitePrefs::DeleteKey(std::string_view key) {
  cache_.DeleteKey(key);
  Write(key, nullptr);
}

void SqlitePrefs::DeleteAll() {
  cache_.DeleteAll();
  if (db_ == nullptr) return;
  if (Exec(db_, kDeleteAll) != SQLITE_OK) {
    Log::Error("settings store " + path_ + ": clearing failed (" + sqlite3_errmsg(db_) + ")");
  }
}

}  // namespace store
