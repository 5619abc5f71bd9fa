#pragma once

#include <QtGlobal>

namespace tavlin {

template <typename K, typename V>
struct CacheObject {
  K Key;
  V Data;
  /// In bytes.
  qint64 Size = 0;
};

/// Where a `Cache` keeps its entries, and which of them goes first.
template <typename K, typename V>
class ICacheStorage {
 public:
  virtual ~ICacheStorage() = default;

  virtual qsizetype Count() const = 0;
  /// The sum of the entries' sizes.
  virtual qint64 Size() const = 0;
  /// Replaces an entry with the same key.
  virtual void Put(const CacheObject<K, V>& entry) = 0;
  /// Only for a key that the storage contains.
  virtual CacheObject<K, V> Get(const K& key) const = 0;
  virtual bool ContainsKey(const K& key) const = 0;
  virtual void Clear() = 0;
  /// Returns the bytes freed: 0 when the storage is empty.
  virtual qint64 PurgeOneItem() = 0;
};

}  // namespace tavlin
