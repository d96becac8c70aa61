#include "engine/prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/log.h"

// Storage layout: one row per key in table prefs. `type` says which value
// column is meaningful ('int' -> ivalue, 'string' -> svalue); the other one is
// NULL. Every write is one autocommit statement, so a kill at any moment
// leaves either the old or the new row, never a torn one (WAL journal).

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMemoryPath = ":memory:";
constexpr const char* kTypeInt = "int";
constexpr const char* kTypeString = "string";
// How long a write waits for a lock held by another connection before it
// fails; short, because the game thread is the one waiting.
constexpr int kBusyTimeoutMs = 250;
// Files SQLite keeps next to the database; moved aside together with it so
// that a fresh store never picks up another file's journal.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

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

// A prepared statement finalized when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // SQLITE_OK when prepared; otherwise the error of the preparation.
  int prepareResult() const { return rc_; }
  bool ok() const { return rc_ == SQLITE_OK; }
  sqlite3_stmt* get() const { return stmt_; }
  std::string error() const { return sqlite3_errmsg(db_); }

  void BindText(int index, std::string_view text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void BindInt(int index, sqlite3_int64 value) { sqlite3_bind_int64(stmt_, index, value); }
  int Step() { return sqlite3_step(stmt_); }

  std::string ColumnText(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

// Runs a statement without parameters, discarding its rows. Returns the
// SQLite result (SQLITE_OK when every row was stepped through).
int Exec(sqlite3* db, const char* sql) {
  Statement stmt(db, sql);
  if (!stmt.ok()) return stmt.prepareResult();
  int rc;
  while ((rc = stmt.Step()) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The first text of the first row of a one-value statement such as a pragma.
int QueryText(sqlite3* db, const char* sql, std::string* out) {
  Statement stmt(db, sql);
  if (!stmt.ok()) return stmt.prepareResult();
  int rc = stmt.Step();
  if (rc == SQLITE_ROW) {
    *out = stmt.ColumnText(0);
    return SQLITE_OK;
  }
  out->clear();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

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

std::string Timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// True when the file holds bytes but does not start like a SQLite database.
// Caught before SQLite opens it, so that SQLite never touches the side files
// of something that is not its own.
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

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// SQLite may read a name starting with "file:" as a URI; a "./" in front
// keeps it a plain relative file name.
std::string SqliteFileName(const std::string& path) {
  return path.rfind("file:", 0) == 0 ? "./" + path : path;
}

}  // namespace

Prefs::Prefs(std::string path) : path_(std::move(path)) {
  if (!Open()) {
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  Load();
}

Prefs::~Prefs() {
  if (db_ != nullptr) sqlite3_close_v2(db_);
}

// Opens the file store, moving a damaged file aside once and starting fresh.
// False means no file backs this store: values live in the cache only.
bool Prefs::Open() {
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
bool Prefs::Check() {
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
void Prefs::SetAside(const std::string& why) {
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;

  const std::string base = path_ + ".damaged-" + Timestamp();
  std::string target;
  std::error_code ec;
  for (int n = 0; n < 100; ++n) {
    std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
    bool taken = Exists(candidate);
    for (const char* suffix : kSideSuffixes) taken = taken || Exists(candidate + suffix);
    if (taken) continue;
    fs::rename(path_, candidate, ec);
    if (!ec) {
      target = candidate;
      break;
    }
  }
  if (target.empty()) {
    Log::Error("settings store " + path_ + " is damaged (" + why + ") and could not be set aside" +
               (ec ? " (" + ec.message() + ")" : std::string()));
    return;
  }
  for (const char* suffix : kSideSuffixes) {
    if (!Exists(path_ + suffix)) continue;
    fs::rename(path_ + suffix, target + suffix, ec);
    if (ec) {
      Log::Error("settings store side file " + path_ + suffix + " could not be moved to " + target +
                 suffix + " (" + ec.message() + ")");
    }
  }
  setAside_ = target;
  Log::Error("settings store " + path_ + " is damaged (" + why + "); moved it to " + target +
             " and started with default settings");
}

// Fills the cache from the table. Rows that do not make sense (unknown type,
// an integer out of range) are skipped and logged; the rest still load.
void Prefs::Load() {
  cache_.clear();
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
        cache_[std::move(key)] = static_cast<int>(value);
        continue;
      }
    } else if (type == kTypeString) {
      cache_[std::move(key)] = stmt.ColumnText(3);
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
// statement. A failure is logged; the cache already holds the new state.
void Prefs::Write(std::string_view key, const Value* value) {
  if (db_ == nullptr) return;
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
  }
}

int Prefs::GetInt(std::string_view key, int fallback) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return fallback;
  const int* value = std::get_if<int>(&it->second);
  return value != nullptr ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
  }
  return std::string(fallback);
}

bool Prefs::HasKey(std::string_view key) const {
  return cache_.find(key) != cache_.end();
}

void Prefs::SetInt(std::string_view key, int value) {
  auto it = cache_.find(key);
  if (it == cache_.end()) it = cache_.emplace(std::string(key), value).first;
  it->second = value;
  Write(key, &it->second);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  auto it = cache_.find(key);
  if (it == cache_.end()) it = cache_.emplace(std::string(key), std::string(value)).first;
  it->second = std::string(value);
  Write(key, &it->second);
}

void Prefs::DeleteKey(std::string_view key) {
  auto it = cache_.find(key);
  if (it != cache_.end()) cache_.erase(it);
  Write(key, nullptr);
}

void Prefs::DeleteAll() {
  cache_.clear();
  if (db_ == nullptr) return;
  if (Exec(db_, kDeleteAll) != SQLITE_OK) {
    Log::Error("settings store " + path_ + ": clearing failed (" + sqlite3_errmsg(db_) + ")");
  }
}

std::map<std::string, Prefs::Value> Prefs::All() const {
  return std::map<std::string, Value>(cache_.begin(), cache_.end());
}

}  // namespace engine
