#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The settings store the game reads and writes: integers and strings by key,
// each write committed at once. The engine holds one behind this interface;
// the platform supplies a lasting one (a file on the desktop), and
// MemoryPrefs serves runs that keep nothing.

namespace engine {

class Prefs {
 public:
  using Value = std::variant<int, std::string>;

  virtual ~Prefs() = default;

  // The stored value of `key`, or nothing when the key is missing.
  virtual std::optional<Value> Get(std::string_view key) const = 0;
  // Replaces the value of `key`, of either type, and commits it.
  virtual void Set(std::string_view key, Value value) = 0;
  // Replaces several values at once: a lasting store commits all of them or
  // none, so values that must agree (a purchase and its charge) never part.
  virtual void SetMany(std::span<const std::pair<std::string, Value>> values) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Every key with its value, ordered by key.
  virtual std::map<std::string, Value> All() const = 0;
  // False while the last write of `key` (a set or a delete) has not reached
  // the lasting store; the value is then only in memory.
  virtual bool Saved(std::string_view /*key*/) const { return true; }

  // The stored integer, or `fallback` when the key is missing or holds a string.
  int GetInt(std::string_view key, int fallback = 0) const;
  // The stored counter (0 when missing) plus one; a counter at the largest
  // int stays there instead of wrapping around. Nothing is written.
  int NextCount(std::string_view key) const;
  // The stored string, or `fallback` when the key is missing or holds an integer.
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const { return Get(key).has_value(); }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
};

// A store that lives in memory only and is gone with the run; also the cache
// that a lasting store serves its reads from.
class MemoryPrefs final : public Prefs {
 public:
  std::optional<Value> Get(std::string_view key) const override;
  void Set(std::string_view key, Value value) override;
  void SetMany(std::span<const std::pair<std::string, Value>> values) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override { values_.clear(); }
  std::map<std::string, Value> All() const override;

 private:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
