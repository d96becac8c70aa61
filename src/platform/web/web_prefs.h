#pragma once

#include <set>
#include <string>

#include "engine/prefs.h"

// The settings store on the browser's local storage. Every value lives under
// one storage item as one JSON object, so that each write, of one value or of
// several that must agree (a purchase, its theme and its charge), replaces
// the whole record at once: a tab closed at any moment keeps either the old
// record or the new one. Reads come from memory. Storage that is refused or
// full (a private window, the quota) is reported in the log once, and the game
// plays on with its values in memory; an item that is not such a record is
// set aside under another name, reported, and the game starts with defaults.

namespace web {

// The storage item holding the settings.
inline constexpr const char* kPrefsItem = "mazewinder.prefs";

class WebPrefs final : public engine::Prefs {
 public:
  WebPrefs();

  std::optional<Value> Get(std::string_view key) const override { return cache_.Get(key); }
  void Set(std::string_view key, Value value) override;
  void SetMany(std::span<const std::pair<std::string, Value>> values) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::map<std::string, Value> All() const override { return cache_.All(); }
  bool Saved(std::string_view key) const override;

 private:
  // Writes the whole record; remembers the keys that did not reach storage.
  void Commit(std::initializer_list<std::string_view> keys);
  void Commit(const std::set<std::string, std::less<>>& keys);

  engine::MemoryPrefs cache_;
  std::set<std::string, std::less<>> unsaved_;
  bool warned_ = false;
};

// The settings as the JSON text kept in storage (an object of whole numbers
// and strings), and read back from it: false when the text is not such a
// record.
std::string PrefsToJson(const std::map<std::string, engine::Prefs::Value>& values);
bool PrefsFromJson(std::string_view text, std::map<std::string, engine::Prefs::Value>& values);

}  // namespace web
