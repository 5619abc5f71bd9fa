#pragma once

#include <memory>
#include <utility>

#include "server_client/pictures/cache_storage.h"

namespace tavlin {

/// Values by key within a budget of bytes.
template <typename K, typename V>
class Cache {
 public:
  Cache(std::unique_ptr<ICacheStorage<K, V>> storage, qint64 byteCapacity)
      : storage_(std::move(storage)), byteCapacity_(byteCapacity) {}

  bool ContainsKey(const K& key) const { return storage_->ContainsKey(key); }
  V Get(const K& key) const { return storage_->Get(key).Data; }

  /// An entry larger than the whole capacity empties the cache and is stored alone.
  void Put(const CacheObject<K, V>& entry) {
    resizeCheck(entry.Size);
    storage_->Put(entry);
  }
  void Put(const K& key, const V& value, qint64 size) { Put({key, value, size}); }
  void Clear() { storage_->Clear(); }

  qint64 Size() const { return storage_->Size(); }
  qint64 Capacity() const { return byteCapacity_; }
  void SetCapacity(qint64 byteCapacity) {
    if (std::exchange(byteCapacity_, byteCapacity) != byteCapacity) resizeCheck(0);
  }
  /// Negative while an oversized entry is held.
  qint64 Avail() const { return Capacity() - Size(); }
  const ICacheStorage<K, V>& Storage() const { return *storage_; }

 private:
  void resizeCheck(qint64 bytesNeeded) {
    while (Avail() < bytesNeeded) {
      if (storage_->PurgeOneItem() == 0) break;
    }
  }

  std::unique_ptr<ICacheStorage<K, V>> storage_;
  qint64 byteCapacity_;
};

}  // namespace tavlin
