/*
 * Pairs a keyed queue with a running byte total, which each put, purge and clear has to adjust
 * along with the queue.
 */
#pragma once

#include "foundation/collections/queue_dictionary.h"
#include "server_client/pictures/cache_storage.h"

namespace tavlin {

/// Keeps entries in memory and purges the one stored earliest, however recently it was read.
template <typename K, typename V>
class MemoryCacheStorage final : public ICacheStorage<K, V> {
 public:
  qsizetype Count() const override { return qdict_.Count(); }
  qint64 Size() const override { return size_; }
  CacheObject<K, V> Get(const K& key) const override { return qdict_.Get(key); }
  bool ContainsKey(const K& key) const override { return qdict_.ContainsKey(key); }

  void Put(const CacheObject<K, V>& entry) override {
    // The replaced entry's bytes leave the total first: with 300 bytes held, putting 120 over a
    // key that had 100 gives 320, not 420.
    if (ContainsKey(entry.Key)) size_ -= Get(entry.Key).Size;
    qdict_.Enqueue(entry.Key, entry);
    size_ += entry.Size;
  }

  void Clear() override {
    qdict_.Clear();
    size_ = 0;
  }

  qint64 PurgeOneItem() override {
    // The 0 also ends the purge loop in `Cache`.
    if (Count() == 0) return 0;
    const qint64 freed = qdict_.Dequeue().Size;
    size_ -= freed;
    return freed;
  }

 private:
  QueueDictionary<K, CacheObject<K, V>> qdict_{/*overwriteKeys=*/true};
  qint64 size_ = 0;
};

}  // namespace tavlin
