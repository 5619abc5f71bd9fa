/*
 * Picks the batch file to send next, reads it and gets rid of it afterwards. GetFilePathToSend
 * trims the backlog and then searches from the newest index down to the oldest; the file it
 * returns goes to Read and, once it is done with, to Drop. The oldest index in the preferences
 * marks where pending batches begin, and dropped_ covers files above that mark which could not be
 * removed. DeleteDelivered clears away what stayed behind.
 */
#include "analytics/library/storage/backlog.h"

#include "analytics/library/runtime/log_helper.h"
#include "analytics/library/storage/compression_helper.h"
#include "analytics/library/versions.h"
#include "engine/core/format.h"

namespace tavlin::analytics {

std::optional<BatchFile> Backlog::GetFilePathToSend(quint64 end, const std::stop_token& stop) {
  Trim(preferences_.CurrentBatchIndex(), stop);
  // The search never goes below the oldest index, so entries under it are no longer needed.
  std::erase_if(dropped_, [&](quint64 index) { return index < preferences_.OldestBatchIndex(); });
  try {
    // Counts one above the index it tries, so that the unsigned value can stop at an oldest index
    // of 0. With end 6 and oldest 3 it tries 5, 4 and 3.
    for (quint64 above = end; above > preferences_.OldestBatchIndex(); --above) {
      if (stop.stop_requested()) return std::nullopt;
      if (const auto file = Find(above - 1)) return file;
    }
  } catch (const std::exception&) {
    LogHelper::LogException(std::current_exception(), "[Vintor] - GetFilePathToSend, failed");
    return std::nullopt;
  }
  // Reached only after a full search without a find; a stop or an exception returns earlier, as
  // files might still wait unseen. The maximum keeps the mark from moving back when end lies below
  // it.
  preferences_.SetOldestBatchIndex(std::max(end, preferences_.OldestBatchIndex()));
  preferences_.SetLastSchemaKnown(kSchemaVersion);
  return std::nullopt;
}

void Backlog::Trim(quint64 current, const std::stop_token& stop) {
  try {
    DeleteTooOld(current, stop);
  } catch (const Error&) {
    LogHelper::LogException(std::current_exception(),
                            "[Vintor] - GetFilePathToSend, delete too old error");
  }
}

// Goes by the files there are and not index by index, which a damaged state would make endless.
void Backlog::DeleteTooOld(quint64 current, const std::stop_token& stop) {
  const quint64 first_kept = FirstKept(current);
  if (first_kept <= preferences_.OldestBatchIndex()) return;
  // Moved before the files are deleted, so that after a stop or a failure the remaining ones are
  // already out of the search. With 1500 as the current index, 500 becomes the oldest and 0 to 499
  // are deleted.
  preferences_.SetOldestBatchIndex(first_kept);
  for (const quint32 schema : kKnownVersions) {
    for (const quint64 index : files_.ListBatches(schema, current)) {
      if (stop.stop_requested()) return;
      if (index >= first_kept) continue;
      files_.disk().Remove(files_.GetBinaryFilePath(index, schema));
      preferences_.SetLastSchemaKnown(std::max(schema, preferences_.LastSchemaKnown()));
    }
  }
}

std::optional<BatchFile> Backlog::Find(quint64 index) const {
  if (dropped_.contains(index)) return std::nullopt;
  // Starts at the last schema known and goes on to newer ones: from 20000 to 20100 and 20200. The
  // first folder that has the index wins.
  for (std::optional schema = preferences_.LastSchemaKnown(); schema;
       schema = GetNextSchema(*schema)) {
    const QString path = files_.GetBinaryFilePath(index, *schema);
    if (files_.disk().Exists(path)) return BatchFile{path, index, *schema};
  }
  return std::nullopt;
}

Backlog::Content Backlog::Read(const BatchFile& file) {
  const QString details =
      Format("{0}, oldest: {1}, current:{2}, schema: {3}", file.index,
             preferences_.OldestBatchIndex(), preferences_.CurrentBatchIndex(), file.schema);
  if (!files_.disk().Exists(file.path)) {
    LogHelper::LogException(Format("[Vintor] - File does not exists: {0}, path: {1}, exists: {2}",
                                   details, file.path, files_.disk().Exists(file.path)));
    return {Content::Status::kMissing};
  }

  QByteArray bytes;
  try {
    bytes = files_.disk().Read(file.path);
  } catch (const Error&) {
    LogHelper::LogException(std::current_exception(), "[Vintor] - File not red: " + details);
    // The file keeps its place among the pending ones, unlike a corrupt one.
    return {Content::Status::kUnreadable};
  }
  if (CompressionHelper::Check(bytes)) return {Content::Status::kRead, bytes};

  LogHelper::LogException(
      Format("[Vintor] - File corrupted, path: {0} file length: {1}", file.path, bytes.size()));
  try {
    // Even when this throws, the index is in dropped_ by then, so the search does not offer the
    // file again.
    Drop(file);
  } catch (const Error&) {
    // Ignored: the line above has said all there is to say about this file.
  }
  return {Content::Status::kCorrupt};
}

void Backlog::Drop(const BatchFile& file) {
  // Only the oldest batch moves the mark, since lower ones may still wait otherwise: with oldest
  // 3, dropping 5 leaves it at 3. It moves before the deletion and so holds even if that fails.
  if (file.index == preferences_.OldestBatchIndex()) {
    preferences_.SetOldestBatchIndex(file.index + 1);
  }
  if (!files_.disk().Exists(file.path)) return;
  try {
    Discard(file.path);
  } catch (const Error&) {
    dropped_.insert(file.index);
    throw;
  }
}

void Backlog::DeleteDelivered() {
  for (const quint32 schema : kKnownVersions) {
    for (const quint64 index : files_.ListBatches(schema, preferences_.CurrentBatchIndex())) {
      if (index >= preferences_.OldestBatchIndex()) continue;
      try {
        Discard(files_.GetBinaryFilePath(index, schema));
      } catch (const Error&) {
        // Passed over as it is below the oldest index, and tried again at the next launch.
      }
    }
    for (const QString& path : files_.ListDelivered(schema)) {
      try {
        files_.disk().Remove(path);
      } catch (const Error&) {
        // Tried again at the next launch: no launch sends it.
      }
    }
  }
}

void Backlog::Discard(const QString& path) {
  try {
    files_.disk().Remove(path);
  } catch (const Error&) {
    // Kept so that the caller learns why the deletion failed, and not why the renaming did.
    const std::exception_ptr failure = std::current_exception();
    try {
      files_.disk().Rename(path, FileHelper::DeliveredPathOf(path));
    } catch (const Error&) {
      std::rethrow_exception(failure);
    }
  }
}

}  // namespace tavlin::analytics
