#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/prefs.h"

// A settings store that serves every read from memory and hands each write
// to a storage behind it (a file on the desktop, a page's storage): what
// every lasting store shares. A write the storage cannot take now is kept
// (Saved is false for its key) and offered again with the next write, and at
// the end of the run. Writes recorded together (SetMany, or several that
// waited) reach the storage together or not at all. Single-threaded.
//
// A storage derives from it and says where writes go (reach), saves them
// (Save) and tries to take them again after trouble (Retry).

namespace frontend {

// Writes not yet in the storage: the value, or nothing for a delete.
using PrefsWrites = std::map<std::string, std::optional<engine::Prefs::Value>, std::less<>>;

class WriteBehindPrefs : public engine::Prefs {
 public:
  std::optional<Value> Get(std::string_view key) const final { return cache_.Get(key); }
  void Set(std::string_view key, Value value) final;
  void SetMany(std::span<const std::pair<std::string, Value>> values) final;
  void DeleteKey(std::string_view key) final;
  void DeleteAll() final;
  std::map<std::string, Value> All() const final { return cache_.All(); }
  bool Saved(std::string_view key) const final;

 protected:
  // Where writes go: nowhere by choice (memory only, every write counts as
  // saved); to the storage now; kept and retried; kept, the storage out of
  // use for the whole run.
  enum class Reach { Off, Now, Later, Never };
  virtual Reach reach() const = 0;
  // Saves `clear` (every key removed first) and `writes` together, all or
  // nothing; false when nothing was saved (the writes keep waiting).
  virtual bool Save(bool clear, const PrefsWrites& writes) = 0;
  // With Reach::Later: tries to take writes again; true when it takes them
  // now, having called Reload with what the storage holds.
  virtual bool Retry() = 0;

  // The cache filled anew by `fill` from the storage, with the writes still
  // waiting laid over it.
  void Reload(const std::function<void(engine::MemoryPrefs&)>& fill);
  // The last try at the end of a run (a storage's destructor calls it): the
  // storage reached again when it waits for that, the writes handed over.
  // False when some are still waiting.
  bool FinalSave();
  bool waiting() const { return !pending_.empty() || pendingClear_; }

 private:
  void Record(std::string_view key, const Value* value);
  void Push();
  void Flush();

  engine::MemoryPrefs cache_;
  PrefsWrites pending_;
  // A clear of every key waits before the writes.
  bool pendingClear_ = false;
};

}  // namespace frontend
