#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The persistent key-value settings store: integers and strings by key, each
// write committed at once. Backed by SQLite in WAL mode; ":memory:" gives a
// store that is never written to disk. A store file that cannot be opened or
// is damaged is renamed aside (never deleted), the log says so, and the store
// starts empty. Keys and values are always bound as statement parameters.

struct sqlite3;

namespace engine {

class Prefs {
 public:
  using Value = std::variant<int, std::string>;

  explicit Prefs(std::string path);
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // The stored integer, or `fallback` when the key is missing or holds a string.
  int GetInt(std::string_view key, int fallback = 0) const;
  // The stored string, or `fallback` when the key is missing or holds an integer.
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const;
  // Writes replace a value of either type.
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Every key with its value, ordered by key.
  std::map<std::string, Value> All() const;

  const std::string& path() const { return path_; }
  bool persistent() const { return db_ != nullptr && path_ != ":memory:"; }
  // Where a damaged store was moved, if that happened when opening.
  const std::optional<std::string>& setAsidePath() const { return setAside_; }

 private:
  bool Open();
  bool Check();
  void SetAside(const std::string& why);
  void Load();
  void Write(std::string_view key, const Value* value);

  std::string path_;
  sqlite3* db_ = nullptr;
  std::map<std::string, Value, std::less<>> cache_;
  std::optional<std::string> setAside_;
};

}  // namespace engine
