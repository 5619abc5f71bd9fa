#pragma once

#include <QUuid>

#include <atomic>

#include "analytics/library/storage/file_helper.h"

class QDataStream;

namespace tavlin::analytics {

/// What the library remembers between launches, in its state file. The batches from the oldest
/// index up to, but without, the current one wait for delivery. Usable from any thread.
class Preferences {
 public:
  /// Reads the file and reconciles it with the batch files, whatever state it is in.
  explicit Preferences(const FileHelper& files);

  QUuid Guid() const { return guid_; }

  quint64 CurrentBatchIndex() const { return currentBatchIndex_; }
  void SetCurrentBatchIndex(quint64 index) { Set(currentBatchIndex_, index); }
  quint64 OldestBatchIndex() const { return oldestBatchIndex_; }
  void SetOldestBatchIndex(quint64 index) { Set(oldestBatchIndex_, index); }
  /// The schema version at which the search for waiting batches starts.
  quint32 LastSchemaKnown() const { return lastSchemaKnown_; }
  void SetLastSchemaKnown(quint32 schema) { Set(lastSchemaKnown_, schema); }

  bool dirty() const { return dirty_; }
  /// Writes the file if a value has changed. After a failure, only the next change tries again.
  bool Write();

 private:
  template <typename T>
  void Set(std::atomic<T>& field, T value) {
    if (field.exchange(value) != value) dirty_ = true;
  }

  void Read();
  void ReadValues(QDataStream& stream);
  void CreateDefault();
  void FixLateCurrentBatchIndex();

  const FileHelper& files_;
  std::atomic<bool> dirty_ = false;
  QUuid guid_;
  std::atomic<quint64> currentBatchIndex_ = 0;
  std::atomic<quint64> oldestBatchIndex_ = 0;
  std::atomic<quint32> lastSchemaKnown_ = 0;
};

}  // namespace tavlin::analytics
