/*
 * Answers from an in-memory cache and queues writes until Save accepts them. Each change goes to
 * the cache first, then into the queue, and Push offers the whole queue to the storage; with
 * Reach::Off nothing is queued. A set pendingClear_ means a clear that comes before everything in
 * pending_.
 */
#include "frontend/write_behind_prefs.h"

namespace frontend {

void WriteBehindPrefs::Reload(const std::function<void(engine::MemoryPrefs&)>& fill) {
  cache_.DeleteAll();
  fill(cache_);
  // The storage has not taken this clear yet, so the values just loaded must go before the newer
  // writes are applied.
  if (pendingClear_) cache_.DeleteAll();
  for (const auto& [key, value] : pending_) {
    if (value) {
      cache_.Set(key, *value);
    } else {
      cache_.DeleteKey(key);
    }
  }
}

void WriteBehindPrefs::Flush() {
  // A failed save leaves the queue whole for the next attempt.
  if (!Save(pendingClear_, pending_)) return;
  pendingClear_ = false;
  pending_.clear();
}

bool WriteBehindPrefs::FinalSave() {
  if (reach() == Reach::Later) {
    if (Retry()) Flush();
  } else if (reach() == Reach::Now && waiting()) {
    Flush();
  }
  return !waiting();
}

// Keeps a write (a value, or a delete when null) until the storage has it.
void WriteBehindPrefs::Record(std::string_view key, const Value* value) {
  if (reach() == Reach::Off) return;
  // A later write to the same key replaces the waiting one.
  pending_.insert_or_assign(std::string(key),
                            value != nullptr ? std::optional<Value>(*value) : std::nullopt);
  Push();
}

// Hands the waiting writes to the storage, or tries to reach it again.
void WriteBehindPrefs::Push() {
  if (reach() == Reach::Now) {
    Flush();
  } else if (reach() == Reach::Later && Retry()) {
    Flush();
  }
}

void WriteBehindPrefs::Set(std::string_view key, Value value) {
  cache_.Set(key, value);
  Record(key, &value);
}

void WriteBehindPrefs::SetMany(std::span<const std::pair<std::string, Value>> values) {
  for (const auto& [key, value] : values) cache_.Set(key, value);
  if (reach() == Reach::Off) return;
  // All are queued before the single Push, so one Save call gets them together.
  for (const auto& [key, value] : values) pending_.insert_or_assign(key, value);
  Push();
}

void WriteBehindPrefs::DeleteKey(std::string_view key) {
  cache_.DeleteKey(key);
  Record(key, nullptr);
}

void WriteBehindPrefs::DeleteAll() {
  cache_.DeleteAll();
  if (reach() == Reach::Off) return;
  // The clear makes older queued writes pointless.
  pending_.clear();
  pendingClear_ = true;
  Push();
}

bool WriteBehindPrefs::Saved(std::string_view key) const {
  return reach() == Reach::Off || pending_.find(key) == pending_.end();
}

}  // namespace frontend
