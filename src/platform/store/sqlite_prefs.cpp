#include "platform/store/sqlite_prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/log.h"
#include "engine/printable.h"
#include "platform/store/prefs_table.h"
#include "platform/store/sqlite_statement.h"
#include "platform/store/store_files.h"
#include "platform/store/store_trouble.h"

namespace store {

using engine::Log;
using engine::Printable;
namespace fs = std::filesystem;

namespace {

constexpr const char* kMemoryPath = ":memory:";
// How long a write waits for a lock held by another connection before it
// fails; short, because the game thread is the one waiting.
constexpr int kBusyTimeoutMs = 250;

// SQLite may read a name starting with "file:" as a URI; a "./" in front
// keeps it a plain relative file name.
std::string SqliteFileName(const std::string& path) {
  return path.rfind("file:", 0) == 0 ? "./" + path : path;
}

// The file as a URI that SQLite reads without locks and without side files:
// the way to read a store whose folder takes no new files.
std::string ImmutableUri(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::error_code ec;
  const std::string absolute = fs::absolute(path, ec).string();
  std::string uri = "file:";
  for (unsigned char c : ec ? path : absolute) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  return uri + "?immutable=1";
}

uintmax_t FileBytes(const std::string& path) {
  std::error_code ec;
  const uintmax_t bytes = fs::file_size(path, ec);
  return ec ? 0 : bytes;
}

// The system's reason why the file or its folder cannot be written, or 0
// when the system sees no reason (then the missing write is SQLite's finding).
int WriteErrno(const std::string& path) {
  if (access(path.c_str(), W_OK) != 0 && errno != ENOENT) return errno;
  fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) parent = ".";
  if (access(parent.c_str(), W_OK) != 0) return errno;
  return 0;
}

}  // namespace

SqlitePrefs::SqlitePrefs(std::string path, std::string vfs)
    : path_(std::move(path)), vfs_(std::move(vfs)) {
  Start();
}

SqlitePrefs::~SqlitePrefs() {
  // The last chance for writes that are still waiting.
  if (!FinalSave() && (mode_ == Mode::Writable || mode_ == Mode::ReadOnly)) {
    Log::Error("settings store " + path_ +
               ": the changes of this run that were waiting for it could not be saved");
  }
  Close();
}

// Opens the file store: for writing when it can, else read-only, else not at
// all; damage is set aside, trouble leaves the file where it is.
void SqlitePrefs::Start() {
  if (path_ == kMemoryPath) {
    mode_ = Mode::Off;
    return;
  }
  mode_ = Mode::Detached;
  if (!Usable() || !SetAsideOrphans()) return;
  // Something that plainly is no database is moved before SQLite opens it,
  // so that SQLite never touches the side files of something not its own.
  if (IsForeignFile(path_)) {
    SetAside("it is not a SQLite database");
    if (!FreshPathClear()) return;
  }
  const uintmax_t journal = Exists(path_) ? FileBytes(path_ + "-wal") : 0;
  switch (OpenWritable(true)) {
    case Outcome::Open:
      if (journal > 0 && !setAside_ && !sideFilesAside_) {
        Log::Warning("settings store " + path_ + ": applied the journal of a run that did not " +
                     "close (" + std::to_string(journal) + " bytes)");
      }
      mode_ = Mode::Writable;
      Load();
      return;
    case Outcome::GaveUp:
      return;
    case Outcome::Trouble:
      break;
  }

  const TroubleText trouble = DescribeTrouble(troubleRc_, troubleErrno_, path_);
  if (!Exists(path_)) {
    mode_ = Mode::ReadOnly;
    Log::Error("settings store " + path_ + " cannot be created: " + trouble.cause +
               "; changes are kept and saved once it can be; " + trouble.advice);
  } else if (OpenReadOnly()) {
    Load();
    Close();
    mode_ = Mode::ReadOnly;
    Log::Error("settings store " + path_ + " cannot be written: " + trouble.cause +
               "; its settings are in use and changes are kept and saved once it can be; " +
               trouble.advice);
  } else {
    Log::Error("settings store " + path_ + " cannot be read: " + trouble.cause +
               "; this run starts with default settings and keeps changes in memory only, " +
               "leaving the store as it is; " + trouble.advice + ", then start the game again");
  }
}

// False, logged, when the path can never hold a store: no name, something
// other than a file there, or a folder that cannot be made.
bool SqlitePrefs::Usable() {
  if (path_.empty()) {
    Log::Warning("settings store has no file name; settings are kept in memory only");
    return false;
  }
  // A folder, device or pipe at the path is somebody else's: it is never
  // moved, and the settings stay in memory.
  std::error_code ec;
  const fs::file_status st = fs::status(path_, ec);
  if (!ec && fs::exists(st) && !fs::is_regular_file(st)) {
    Log::Error("settings store " + path_ + " is not a file; settings are kept in memory only");
    return false;
  }
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec) {
      Log::Error("settings store folder " + parent.string() + " cannot be created (" +
                 ec.message() + "); settings are kept in memory only");
      return false;
    }
  }
  return true;
}

// A write-ahead journal (or its index) with no store beside it, or beside an
// empty file, would be taken over and emptied by a new store: it is renamed
// aside first, with every side file and the empty file. A rollback journal
// beside an empty file is only the trace of a store killed while it was being
// made, and SQLite rolls it back to the empty store it was. False when the
// files are still in the way.
bool SqlitePrefs::SetAsideOrphans() {
  if ((Exists(path_) && FileBytes(path_) > 0) ||
      (!Exists(path_ + "-wal") && !Exists(path_ + "-shm"))) {
    return true;
  }
  std::string found;
  for (const char* suffix : kSideSuffixes) {
    if (Exists(path_ + suffix)) found += (found.empty() ? "" : ", ") + std::string(suffix);
  }
  std::string error;
  orphans_ = MoveAside(path_, "orphaned", error);
  if (!orphans_) {
    Log::Error("settings store " + path_ + " is missing or empty but its side files (" + found +
               ") are there and could not be set aside (" + error +
               "); settings are kept in memory only");
    return false;
  }
  Log::Warning("settings store " + path_ + " is missing or empty but its side files (" + found +
               ") were there; moved them to " + *orphans_ + " with the same endings");
  return FreshPathClear();
}

// After a set-aside, a fresh store may be opened only when the file and every
// side file are gone from the original path (a failed move is logged already).
bool SqlitePrefs::FreshPathClear() {
  for (const char* suffix : kSideSuffixes) {
    if (Exists(path_ + suffix)) {
      Log::Error("settings store side file " + path_ + suffix +
                 " is still in place; settings are kept in memory only");
      return false;
    }
  }
  return !Exists(path_);
}

// Opens the file for writing with its table in place. A damaged file is set
// aside once when `allowSetAside`; trouble is kept in troubleRc_/troubleErrno_.
SqlitePrefs::Outcome SqlitePrefs::OpenWritable(bool allowSetAside) {
  bool triedAlone = false;
  for (int attempt = 0;; ++attempt) {
    // A new or empty file holds nothing a power cut could take: it is made
    // without waiting for the disk, which a killed start would otherwise
    // leave to be rolled back, slowly, again and again.
    const bool fresh = FileBytes(path_) == 0;
    int rc = Connect(SqliteFileName(path_), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc == SQLITE_OK && fresh) Exec(db_, "PRAGMA synchronous=OFF");
    if (rc != SQLITE_OK) {
      if (attempt > 0 || !allowSetAside || !Exists(path_) || !IsDamage(rc)) return Outcome::Trouble;
      SetAside("it cannot be opened: " + std::string(sqlite3_errstr(rc)));
    } else {
      std::string problem;
      switch (Check(&problem)) {
        case Verdict::Sound:
          break;
        case Verdict::Trouble:
          Close();
          return Outcome::Trouble;
        case Verdict::Damaged:
          if (!allowSetAside) {
            Close();
            troubleRc_ = SQLITE_CORRUPT;
            return Outcome::Trouble;
          }
          if (attempt > 0) {
            Close();
            Log::Error("settings store " + path_ + " is unusable even when new; " +
                       "settings are kept in memory only");
            return Outcome::GaveUp;
          }
          // The side files may be another database's: the file alone is
          // looked at once more before it is given up.
          if (!triedAlone && HasSideFiles(path_)) {
            triedAlone = true;
            Close();
            if (SetAsideSideFiles(problem)) {
              --attempt;
              continue;
            }
          }
          SetAside(problem);
          break;
      }
      if (db_ != nullptr) break;
    }
    if (!FreshPathClear()) return Outcome::GaveUp;
  }

  std::string mode;
  int rc = QueryText(db_, "PRAGMA journal_mode=WAL", &mode);
  if (rc != SQLITE_OK || mode != "wal") {
    Log::Warning("settings store " + path_ + " runs without a write-ahead journal (" +
                 (rc != SQLITE_OK ? std::string(sqlite3_errmsg(db_)) : mode) + ")");
  }
  Exec(db_, "PRAGMA synchronous=NORMAL");
  rc = CreateTable(db_);
  if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) rc = SQLITE_READONLY;
  if (rc != SQLITE_OK) {
    NoteTrouble(rc);
    Close();
    return Outcome::Trouble;
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return Outcome::Open;
}

// Opens a sound file for reading only: through SQLite's locks first, then,
// when no journal waits beside it, without locks or side files.
bool SqlitePrefs::OpenReadOnly() {
  const bool journalWaits = FileBytes(path_ + "-wal") > 0;
  const int savedRc = troubleRc_, savedErrno = troubleErrno_;
  bool read = false;
  for (int way = 0; way < 2 && !read; ++way) {
    if (way == 1 && journalWaits) break;
    const int rc = way == 0 ? Connect(SqliteFileName(path_), SQLITE_OPEN_READONLY)
                            : Connect(ImmutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (rc != SQLITE_OK) continue;
    std::string problem;
    read = Check(&problem) == Verdict::Sound;
    if (!read) Close();
  }
  troubleRc_ = savedRc;
  troubleErrno_ = savedErrno;
  return read;
}

// Opens db_ on `name`; on failure db_ stays null and the trouble is noted.
int SqlitePrefs::Connect(const std::string& name, int flags) {
  int rc = sqlite3_open_v2(name.c_str(), &db_, flags, vfs_.empty() ? nullptr : vfs_.c_str());
  if (rc != SQLITE_OK) {
    NoteTrouble(rc);
    Close();
    return rc;
  }
  sqlite3_extended_result_codes(db_, 1);
  // While the file is examined, closing must not fold its journal into it: a
  // file that is set aside keeps the bytes it had.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  return SQLITE_OK;
}

// Whether the opened file is a sound store (or a new, empty database).
SqlitePrefs::Verdict SqlitePrefs::Check(std::string* problem) {
  std::string result;
  int rc = QueryText(db_, "PRAGMA quick_check", &result);
  if (rc != SQLITE_OK) {
    NoteTrouble(rc);
    if (!IsDamage(rc)) return Verdict::Trouble;
    *problem = "it is not a readable database: " + std::string(sqlite3_errmsg(db_));
    return Verdict::Damaged;
  }
  *problem = result != "ok" ? "its integrity check failed: " + result : SchemaProblem(db_);
  return problem->empty() ? Verdict::Sound : Verdict::Damaged;
}

// Closes the database and renames the store file, with its side files under
// the same new name, to "<path>.damaged-<time>". Nothing is ever deleted.
void SqlitePrefs::SetAside(const std::string& why) {
  Close();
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

// Renames only the side files to "<path>.damaged-<time>" with their endings,
// so that the store file can be opened on its own. False when one stays.
bool SqlitePrefs::SetAsideSideFiles(const std::string& why) {
  std::string error;
  std::optional<std::string> target = MoveSideFilesAside(path_, "damaged", error);
  if (!target || HasSideFiles(path_)) {
    Log::Error("settings store " + path_ + " is damaged with its side files (" + why +
               ") and they could not be set aside (" + (target ? "one stayed" : error) + ")");
    return false;
  }
  Log::Error("settings store " + path_ + " is damaged with its side files (" + why +
             "); moved them to " + *target + " with the same endings, to open the store alone");
  sideFilesAside_ = target;
  return true;
}

void SqlitePrefs::Close() {
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqlitePrefs::NoteTrouble(int rc) {
  troubleRc_ = rc;
  troubleErrno_ = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
  if ((rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_CANTOPEN) {
    if (int why = WriteErrno(path_); why != 0) troubleErrno_ = why;
  }
}

// Fills the cache from the table, then lays the writes still waiting over it.
void SqlitePrefs::Load() {
  Reload([this](engine::MemoryPrefs& cache) {
    int skipped = 0;
    if (LoadRows(db_, cache, &skipped) != SQLITE_DONE) {
      Log::Error("settings store " + path_ +
                 " could not be read completely: " + sqlite3_errmsg(db_));
    }
    if (skipped > 0) {
      Log::Warning("settings store " + path_ + ": skipped " + std::to_string(skipped) +
                   " unreadable entries");
    }
  });
}

SqlitePrefs::Reach SqlitePrefs::reach() const {
  switch (mode_) {
    case Mode::Off:
      return Reach::Off;
    case Mode::Writable:
      return Reach::Now;
    case Mode::ReadOnly:
      return Reach::Later;
    case Mode::Detached:
      break;
  }
  return Reach::Never;
}

// Tries the file for writing again; on success its values are read anew
// under the waiting writes, which are then saved.
bool SqlitePrefs::Retry() {
  if (OpenWritable(false) != Outcome::Open) return false;
  mode_ = Mode::Writable;
  Load();
  return true;
}

// Saves every waiting write. Several go in one transaction, so writes
// recorded together (SetMany) reach the file together or not at all; after a
// failure nothing of it is saved and every write keeps waiting.
bool SqlitePrefs::Save(bool clear, const frontend::PrefsWrites& writes) {
  const bool together = writes.size() + (clear ? 1 : 0) > 1;
  if (together) {
    const int rc = Exec(db_, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) {
      Trouble(rc, "saving several settings together");
      return false;
    }
  }
  auto fail = [&](int rc, const std::string& what) {
    if (together) Exec(db_, "ROLLBACK");
    Trouble(rc, what);
    return false;
  };
  if (clear) {
    const int rc = ClearRows(db_);
    if (rc != SQLITE_OK) return fail(rc, "clearing every setting");
  }
  for (const auto& [key, value] : writes) {
    const int rc = WriteRow(db_, key, value ? &*value : nullptr);
    if (rc != SQLITE_DONE) return fail(rc, "saving \"" + Printable(key) + "\"");
  }
  if (together) {
    const int rc = Exec(db_, "COMMIT");
    if (rc != SQLITE_OK) return fail(rc, "saving several settings together");
  }
  if (troubled_) {
    troubled_ = false;
    Log::Info("settings store " + path_ + " takes changes again; every change is saved");
  }
  return true;
}

// A write that failed: said once until writes work again. A connection that
// can no longer write is closed and opened anew on the next write.
void SqlitePrefs::Trouble(int rc, const std::string& what) {
  NoteTrouble(rc);
  const int primary = rc & 0xff;
  if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED && primary != SQLITE_FULL) {
    Close();
    mode_ = Mode::ReadOnly;
  }
  if (troubled_) return;
  troubled_ = true;
  const TroubleText trouble = DescribeTrouble(rc, troubleErrno_, path_);
  Log::Error("settings store " + path_ + ": " + what + " failed: " + trouble.cause +
             "; changes are kept and saved once it works again; " + trouble.advice);
}

}  // namespace store
