#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs.h"

// The settings store on a file: SQLite in WAL mode, each write one autocommit
// statement, so a kill at any moment loses nothing that was written and never
// corrupts the store. ":memory:" gives a store that is never written to disk.
// A store file that cannot be opened or is damaged is renamed aside (never
// deleted), the log says so, and the store starts empty. Reads are served
// from a cache loaded at open.

struct sqlite3;

namespace store {

class SqlitePrefs final : public engine::Prefs {
 public:
  explicit SqlitePrefs(std::string path);
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  std::optional<Value> Get(std::string_view key) const override { return cache_.Get(key); }
  void Set(std::string_view key, Value value) override;
  // One transaction: after a kill either every value is stored or none.
  void SetMany(std::span<const std::pair<std::string, Value>> values) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::map<std::string, Value> All() const override { return cache_.All(); }

  const std::string& path() const { return path_; }
  bool persistent() const { return db_ != nullptr && path_ != ":memory:"; }
  // Where a damaged store was moved, if that happened when opening.
  const std::optional<std::string>& setAsidePath() const { return setAside_; }

 private:
  bool Open();
  bool Check();
  void SetAside(const std::string& why);
  void Load();
  bool Write(std::string_view key, const Value* value);

  std::string path_;
  sqlite3* db_ = nullptr;
  engine::MemoryPrefs cache_;
  std::optional<std::string> setAside_;
};

}  // namespace store
