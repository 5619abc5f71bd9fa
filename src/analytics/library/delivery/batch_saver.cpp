#include "analytics/library/delivery/batch_saver.h"

#include <limits>

#include "analytics/library/runtime/log_helper.h"
#include "analytics/library/storage/compression_helper.h"
#include "analytics/library/versions.h"
#include "engine/core/format.h"

namespace tavlin::analytics {
namespace {

constexpr qsizetype kMaxBatchSize = 3072;
constexpr int kMaxProgression = 20;

}  // namespace

Routine BatchSaver::SaveBatchLoopAction(int loopCount, std::stop_token stop) {
  const bool due = loopCount >= nextBatchLoopCount_;
  if (due) co_await WriteHeldBatches();
  if (!due && !batchManager_.DirtyWithFile()) co_return;

  const auto batch = batchManager_.PrepareBatchToWrite(due, kMaxBatchSize);
  const bool finished = batch && batch->finished;
  if (due || finished) {
    batchProgression_ = std::min(batchProgression_ + 1, kMaxProgression);
    nextBatchLoopCount_ = loopCount + batchProgression_;
  }
  if (!batch) co_return;

  // Not a scope guard: a routine that is cut short may outlive this object.
  std::exception_ptr failure;
  if (finished) unsettled_.insert(batch->index);
  try {
    co_await SaveCurrentBatchAsync(*batch, stop);
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  if (finished) unsettled_.erase(batch->index);
  if (failure) std::rethrow_exception(failure);
  if (finished) uploader_.TrimBacklog();
}

// The write goes ahead even if the logger stops: a finished batch exists nowhere else.
Routine BatchSaver::SaveCurrentBatchAsync(SerialisedBatch batch, std::stop_token stop) {
  const BatchFile file{files_.GetBinaryFilePath(batch.index, kSchemaVersion), batch.index,
                       kSchemaVersion};
  auto writing = OnFileWorker([this, path = file.path, bytes = batch.bytes] {
    const QByteArray compressed = CompressionHelper::Compress(bytes);
    return std::pair(compressed, WriteBatchFile(path, compressed));
  });
  const auto [compressed, written] = co_await writing;
  if (written) co_return;

  batchManager_.MarkDirtyWithFile();
  if (batch.finished) co_await uploader_.SendAtOnce(compressed, file, stop);
}

// A held batch becomes an ordinary file as soon as the disk takes it. This is tried when a rotation
// is due, so that a full disk is neither tried nor logged at every step.
Routine BatchSaver::WriteHeldBatches() {
  const auto held = uploader_.Held();
  for (const auto& [index, batch] : held) {
    auto writing = OnFileWorker([this, path = batch.file.path, bytes = batch.bytes] {
      return WriteBatchFile(path, bytes);
    });
    if (!co_await writing) co_return;
    if (uploader_.Release(index)) continue;
    // Delivered or dropped beyond the limit during the write: the file must not go out.
    co_await uploader_.DropDelivered(batch.file);
  }
}

bool BatchSaver::WriteBatchFile(const QString& path, const QByteArray& compressed) {
  try {
    files_.disk().CreateFolder(files_.GetRootPathForSchema(kSchemaVersion));
    files_.Replace(path, compressed);
    return true;
  } catch (const Error&) {
    batchManager_.ReportDiskError();
    LogHelper::LogException(std::current_exception(),
                            "[Vintor] - SaveCurrentBatchAsync - Cannot write batch");
  }
  try {
    files_.DiscardFailedWrite(path);
  } catch (const Error&) {
    LogHelper::LogException(std::current_exception(),
                            "[Vintor] - SaveCurrentBatchAsync - Cannot delete failed write");
  }
  return false;
}

// The batch stays open: only its file catches up with it. The held batches are written too. The
// end of the process waits for the file worker, as it does for a save step's write.
void BatchSaver::SaveOpenBatch() {
  for (const auto& [index, held] : uploader_.Held()) {
    RunOnWorker(Worker::kSerial, [this, held] { WriteBatchFile(held.file.path, held.bytes); });
  }
  if (!batchManager_.DirtyWithFile()) return;
  const auto batch = batchManager_.PrepareBatchToWrite(/*createNext=*/false,
                                                       std::numeric_limits<qsizetype>::max());
  if (!batch) return;
  RunOnWorker(Worker::kSerial, [this, batch = *batch] {
    const QString path = files_.GetBinaryFilePath(batch.index, kSchemaVersion);
    if (!WriteBatchFile(path, CompressionHelper::Compress(batch.bytes))) {
      batchManager_.MarkDirtyWithFile();
    }
  });
}

void BatchSaver::SavePreferencesLoopAction() {
  if (!preferences_.dirty()) return;
  RunOnWorker(Worker::kSerial, [this] {
    if (!preferences_.Write()) batchManager_.ReportDiskError();
  });
}

quint64 BatchSaver::FirstUnsettledIndex() const {
  quint64 first = preferences_.CurrentBatchIndex();
  if (!unsettled_.empty()) first = std::min(first, *unsettled_.begin());
  if (!uploader_.Held().empty()) first = std::min(first, uploader_.Held().begin()->first);
  return first;
}

}  // namespace tavlin::analytics
