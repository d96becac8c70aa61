#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <utility>

// A least-recently-used cache with two bounds: a number of entries and a
// total cost (for textures: bytes). Inserting past a bound evicts the least
// recently used entries first, handing each to `onEvict` (which frees it).

namespace frontend {

template <class Key, class Value>
class LruCache {
 public:
  using Evict = std::function<void(Value&)>;

  LruCache(size_t maxEntries, size_t maxCost, Evict onEvict)
      : maxEntries_(maxEntries), maxCost_(maxCost), onEvict_(std::move(onEvict)) {}
  ~LruCache() { Clear(); }
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;

  // The entry, marked as used now; null when absent.
  Value* Find(const Key& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second.use);
    return &it->second.value;
  }

  // Adds (or replaces) an entry and evicts down to the bounds; the new entry
  // itself is kept even when it alone exceeds the cost bound.
  Value& Insert(const Key& key, Value value, size_t cost) {
    Erase(key);
    while (!order_.empty() && (map_.size() + 1 > maxEntries_ || cost_ + cost > maxCost_)) {
      const Key victim = order_.back();
      Erase(victim);
    }
    order_.push_front(key);
    cost_ += cost;
    auto [it, inserted] = map_.emplace(key, Entry{std::move(value), cost, order_.begin()});
    (void)inserted;
    return it->second.value;
  }

  void Erase(const Key& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return;
    if (onEvict_) onEvict_(it->second.value);
    cost_ -= it->second.cost;
    order_.erase(it->second.use);
    map_.erase(it);
  }

  void Clear() {
    while (!order_.empty()) {
      const Key victim = order_.back();
      Erase(victim);
    }
  }

  size_t size() const { return map_.size(); }
  size_t cost() const { return cost_; }

 private:
  struct Entry {
    Value value;
    size_t cost;
    typename std::list<Key>::iterator use;
  };
  size_t maxEntries_;
  size_t maxCost_;
  Evict onEvict_;
  size_t cost_ = 0;
  std::map<Key, Entry> map_;
  std::list<Key> order_;  // most recently used first
};

}  // namespace frontend
