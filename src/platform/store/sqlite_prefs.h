#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/write_behind_prefs.h"

// The settings store on a file: SQLite in WAL mode, each write one autocommit
// statement, so a kill at any moment loses nothing that was written and never
// corrupts the store. ":memory:" gives a store that is never written to disk.
//
// Damage and trouble are told apart. A file that is not a database, fails its
// integrity check or holds another layout is damaged: it is renamed aside
// (never deleted), the log says so, and the store starts empty. Trouble
// around a sound file (a full disk, a missing permission, a read-only folder,
// a lock held by another program) never moves it: when the file can be read,
// its settings are loaded, changes are kept in memory and retried on every
// later write and at the end; when it cannot be read at all, the run keeps
// its settings in memory and leaves the file untouched, since writing values
// based on defaults would overwrite the player's. One log line names the
// cause and what the player can do. Side files left without their store are
// renamed aside too, and so are side files that make a store unreadable: the
// store is then opened alone, and set aside only when it is damaged itself.
// Reads are served from a cache loaded at open, and the writes that wait are
// kept by the shared write-behind store (frontend/write_behind_prefs.h).

struct sqlite3;

namespace store {

class SqlitePrefs final : public frontend::WriteBehindPrefs {
 public:
  // `vfs` names the SQLite file layer to use (the system's by default).
  explicit SqlitePrefs(std::string path, std::string vfs = {});
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  // SetMany is saved in one transaction: after a kill either every value is
  // there or none.

  const std::string& path() const { return path_; }
  // True while writes go to the file.
  bool persistent() const { return mode_ == Mode::Writable; }
  // True when the file's settings were loaded but it cannot be written now.
  bool readOnly() const { return mode_ == Mode::ReadOnly; }
  // Where a damaged store was moved, if that happened when opening.
  const std::optional<std::string>& setAsidePath() const { return setAside_; }
  // Where side files found without their store were moved, if that happened.
  const std::optional<std::string>& orphansPath() const { return orphans_; }
  // Where the side files of a store that could not be read with them were
  // moved (the store was then opened alone), if that happened.
  const std::optional<std::string>& sideFilesAsidePath() const { return sideFilesAside_; }

 private:
  // Off: no file by choice (":memory:"). Writable: open for writing.
  // ReadOnly: loaded, writes wait for the file to take them. Detached: the
  // file could not be read or used; it is left alone for the whole run.
  enum class Mode { Off, Writable, ReadOnly, Detached };
  // What a look at an opened database found.
  enum class Verdict { Sound, Damaged, Trouble };
  // How opening for writing ended: open, trouble around the file, or given
  // up after damage that could not be cleared away (logged).
  enum class Outcome { Open, Trouble, GaveUp };

  void Start();
  bool Usable();
  bool SetAsideOrphans();
  bool FreshPathClear();
  Outcome OpenWritable(bool allowSetAside);
  bool OpenReadOnly();
  int Connect(const std::string& name, int flags);
  Verdict Check(std::string* problem);
  void SetAside(const std::string& why);
  bool SetAsideSideFiles(const std::string& why);
  void Close();
  void NoteTrouble(int rc);
  void Load();
  Reach reach() const override;
  bool Save(bool clear, const frontend::PrefsWrites& writes) override;
  bool Retry() override;
  void Trouble(int rc, const std::string& what);

  std::string path_;
  std::string vfs_;
  Mode mode_ = Mode::Detached;
  sqlite3* db_ = nullptr;
  // A failed write was reported and the store has not taken writes since.
  bool troubled_ = false;
  // The last SQLite result and system error that kept the file from use.
  int troubleRc_ = 0;
  int troubleErrno_ = 0;
  std::optional<std::string> setAside_;
  std::optional<std::string> orphans_;
  std::optional<std::string> sideFilesAside_;
};

}  // namespace store
