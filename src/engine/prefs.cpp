/*
 * Reads typed settings through the store's Get, with a fallback when the key is missing or holds
 * another type, and implements a store that keeps its values in memory.
 */
#include "engine/prefs.h"

#include <climits>

namespace engine {

int Prefs::GetInt(std::string_view key, int fallback) const {
  std::optional<Value> value = Get(key);
  const int* number = value ? std::get_if<int>(&*value) : nullptr;
  return number != nullptr ? *number : fallback;
}

int Prefs::NextCount(std::string_view key) const {
  const int now = GetInt(key, 0);
  // A missing key gives 1 and 41 gives 42, while INT_MAX stays as it is because adding one would
  // overflow. Storing the result is left to the caller.
  return now == INT_MAX ? now : now + 1;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  std::optional<Value> value = Get(key);
  if (std::string* text = value ? std::get_if<std::string>(&*value) : nullptr) {
    // The optional is this call's own copy, so moving its text out leaves the store untouched.
    return std::move(*text);
  }
  return std::string(fallback);
}

std::optional<Prefs::Value> MemoryPrefs::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryPrefs::Set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

void MemoryPrefs::SetMany(std::span<const std::pair<std::string, Value>> values) {
  // Applied in order, so the last of two equal keys wins.
  for (const auto& [key, value] : values) Set(key, value);
}

void MemoryPrefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

std::map<std::string, Prefs::Value> MemoryPrefs::All() const {
  return std::map<std::string, Value>(values_.begin(), values_.end());
}

}  // namespace engine
