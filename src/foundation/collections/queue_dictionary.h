#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <ranges>

#include "engine/core/format.h"

namespace tavlin {

/// A dictionary whose oldest entry can be taken out first. Only the writing operations lock.
template <typename K, typename V>
class QueueDictionary {
 public:
  /// With `overwriteKeys` a key that comes again counts as the newest; without, it is an error.
  explicit QueueDictionary(bool overwriteKeys) : overwriteKeys_(overwriteKeys) {}

  void Enqueue(const K& key, V value) {
    const std::scoped_lock lock(lock_);
    if (ContainsKey(key)) {
      if (!overwriteKeys_) throw Error("An item with the same key has already been added.");
      Take(key);
    }
    dict_.emplace(key, std::move(value));
    queue_.push_back(key);
  }

  /// A default value when there is no entry.
  V Dequeue() {
    const std::scoped_lock lock(lock_);
    return queue_.empty() ? V() : Take(queue_.front());
  }

  /// A default value when there is no entry at all; otherwise the key has to be there.
  V Get(const K& key) const { return dict_.empty() ? V() : Find(key)->second; }

  /// Throws when the key is absent.
  V Remove(const K& key) {
    const std::scoped_lock lock(lock_);
    return Take(key);
  }

  void Clear() {
    const std::scoped_lock lock(lock_);
    queue_.clear();
    dict_.clear();
  }

  bool ContainsKey(const K& key) const { return dict_.contains(key); }
  int Count() const { return static_cast<int>(dict_.size()); }
  /// Sorted, not by age.
  auto Keys() const { return std::views::keys(dict_); }

 private:
  auto Find(const K& key) const {
    const auto entry = dict_.find(key);
    if (entry == dict_.end()) throw Error("The given key was not present in the dictionary.");
    return entry;
  }

  V Take(const K& key) {
    auto entry = dict_.extract(Find(key));
    std::erase(queue_, entry.key());
    return std::move(entry.mapped());
  }

  std::deque<K> queue_;
  std::map<K, V> dict_;
  std::mutex lock_;
  bool overwriteKeys_;
};

}  // namespace tavlin
