#pragma once

#include <set>
#include <stop_token>

#include "analytics/library/batch/batch_manager.h"
#include "analytics/library/delivery/batch_uploader.h"

namespace tavlin::analytics {

/// Keeps the current batch and the state on disk, and decides when a batch is finished: soon at
/// the start of a run and ever more rarely after. Main thread only.
class BatchSaver {
 public:
  BatchSaver(const FileHelper& files, Preferences& preferences, BatchManager& batchManager,
             BatchUploader& uploader)
      : files_(files),
        preferences_(preferences),
        batchManager_(batchManager),
        uploader_(uploader) {}

  Routine SaveBatchLoopAction(int loopCount, std::stop_token stop);
  void SavePreferencesLoopAction();
  /// Writes what the current batch holds to its file, when the loops stop.
  void SaveOpenBatch();
  bool HasPreferencesToSave() const { return preferences_.dirty(); }

  /// The batches below this index have had their last write, or their immediate upload, and none
  /// of them is held.
  quint64 FirstUnsettledIndex() const;

 private:
  Routine SaveCurrentBatchAsync(SerialisedBatch batch, std::stop_token stop);
  Routine WriteHeldBatches();
  /// On the file worker.
  bool WriteBatchFile(const QString& path, const QByteArray& compressed);

  const FileHelper& files_;
  Preferences& preferences_;
  BatchManager& batchManager_;
  BatchUploader& uploader_;
  /// The number of steps between two rotations.
  int batchProgression_ = 0;
  int nextBatchLoopCount_ = 5;
  std::set<quint64> unsettled_;
};

}  // namespace tavlin::analytics
