#pragma once

#include <map>
#include <string>

#include "engine/prefs.h"
#include "frontend/write_behind_prefs.h"

// The settings store on the browser's local storage. Every value lives under
// one storage item as one JSON object, so that each write, of one value or of
// several that must agree (a purchase, its theme and its charge), replaces
// the whole record at once, before the call returns: a tab closed at any
// moment keeps either the old record or the new one. Reads come from memory
// (the shared write-behind store). Storage that is refused or full (a private
// window, the quota) is reported in the log and to the player once, and the
// game plays on with its values in memory, offering the writes again with
// the next one; an item that is not such a record is set aside under another
// name, reported, and the game starts with defaults.

namespace web {

// The storage item holding the settings.
inline constexpr const char* kPrefsItem = "mazewinder.prefs";

class WebPrefs final : public frontend::WriteBehindPrefs {
 public:
  WebPrefs();
  ~WebPrefs() override { FinalSave(); }

 private:
  Reach reach() const override { return reach_; }
  bool Save(bool clear, const frontend::PrefsWrites& writes) override;
  bool Retry() override;
  // Tells the log and the player once that storage is not kept.
  void Refused(const std::string& why);

  // What the storage item holds, as last read or written.
  std::map<std::string, engine::Prefs::Value> stored_;
  Reach reach_ = Reach::Now;
  bool told_ = false;
};

// The settings as the JSON text kept in storage (an object of whole numbers
// and strings), and read back from it: false when the text is not such a
// record.
std::string PrefsToJson(const std::map<std::string, engine::Prefs::Value>& values);
bool PrefsFromJson(std::string_view text, std::map<std::string, engine::Prefs::Value>& values);

}  // namespace web
