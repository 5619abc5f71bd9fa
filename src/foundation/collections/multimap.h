#pragma once

#include <algorithm>
#include <map>
#include <ranges>
#include <vector>

namespace tavlin {

/// A list of values for each key, in the order of their addition. A key may have an empty list.
template <typename K, typename V>
class Multimap {
 public:
  using Dictionary = std::map<K, std::vector<V>>;

  Multimap() = default;
  explicit Multimap(Dictionary map) : map_(std::move(map)) {}
  Multimap(Dictionary map, const Multimap& source) : map_(std::move(map)) {
    for (const auto& [key, values] : source.map_) replaceValues(key, values);
  }

  void add(const K& key, V value) { map_[key].push_back(std::move(value)); }
  void addKey(const K& key) { map_.try_emplace(key); }
  void replaceValues(const K& key, std::vector<V> values) { map_[key] = std::move(values); }

  bool containsKey(const K& key) const { return map_.contains(key); }
  std::vector<V> get(const K& key) const {
    return containsKey(key) ? map_.at(key) : std::vector<V>();
  }
  auto getKeySet() const { return std::views::keys(map_); }

  std::vector<V> getAllValues() const {
    std::vector<V> all;
    for (const auto& [key, values] : map_) all.insert(all.end(), values.begin(), values.end());
    return all;
  }

  /// Removes the first equal value; the key stays.
  bool remove(const K& key, const V& value) {
    if (!containsKey(key)) return false;
    std::vector<V>& values = map_.at(key);
    const auto found = std::ranges::find(values, value);
    if (found == values.end()) return false;
    values.erase(found);
    return true;
  }

  bool removeAllValues(const K& key) { return map_.erase(key) > 0; }
  void clear() { map_.clear(); }

 private:
  Dictionary map_;
};

}  // namespace tavlin
