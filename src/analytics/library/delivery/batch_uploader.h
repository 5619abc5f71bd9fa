#pragma once

#include <map>
#include <stop_token>

#include "analytics/library/runtime/task_helper.h"
#include "analytics/library/storage/backlog.h"
#include "platform/http/http_message.h"

namespace tavlin::analytics {

/// Where batches go, and who they say they are from.
struct Collector {
  QString base_url;
  QString api_key;
  QString application_version;
};

/// Delivers finished batches to the collector, the newest first. Main thread only.
class BatchUploader {
 public:
  BatchUploader(Collector collector, const FileHelper& files, Preferences& preferences);

  /// Sends the newest batch file below the index `end`; `result` is how soon to come back. After a
  /// failed upload it is `Backoff`, so that a collector that is down is tried ever more rarely.
  Routine SendBatchAsync(quint64 end, std::stop_token stop, TaskHelper::TaskRhythmTarget& result);

  /// Uploads a batch, and deletes its file once the collector has accepted it. An immediate upload
  /// is that of a batch which could not be written; if it fails, the batch is held.
  Routine Send(QByteArray bytes, BatchFile file, bool isImmediate, std::stop_token stop);

  /// The immediate upload of a finished batch that could not be written. While an outage is under
  /// way the batch is only held, and the send loop tries it at its own pace.
  Routine SendAtOnce(QByteArray bytes, BatchFile file, std::stop_token stop);

  /// Deletes the file of a batch that was delivered without it, on the file worker.
  Routine DropDelivered(BatchFile file);
  /// Deletes, on the file worker, what earlier launches delivered but could not delete.
  void DeleteDelivered();

  /// Keeps the pending batches, held and on file alike, to one limit, the oldest dropped first:
  /// also while the uploads are minutes apart.
  void TrimBacklog();

  /// A batch that could be neither written nor sent, with its compressed bytes. A file at its path
  /// is older than these bytes.
  struct HeldBatch {
    BatchFile file;
    QByteArray bytes;
  };
  /// The held batches go out before any file, until the collector takes them or they are written.
  const std::map<quint64, HeldBatch>& Held() const { return held_; }
  /// After the held batch has been written; false if it is no longer held.
  bool Release(quint64 index) { return held_.erase(index) > 0; }

 private:
  Routine UploadPost(HttpRequest request, std::stop_token stop, bool& delivered);
  HttpRequest BuildRequest(const QByteArray& bytes, const BatchFile& file, bool isImmediate) const;
  TaskHelper::TaskRhythmTarget Pace(int failuresBefore, const std::stop_token& stop) const;
  void Hold(const BatchFile& file, const QByteArray& bytes);
  /// Forgets the held batches that the limit leaves out; their files go with the next trim.
  void DropHeldBeyondLimit();
  /// A run of failures logs one warning when it starts and one line when it ends.
  void NoteFailure(const HttpResponse& response);
  void NoteFailure(const QString& line);
  void NoteSuccess();

  const Collector collector_;
  /// Lets the collector tell one launch's uploads from another's.
  const int hash_;
  Preferences& preferences_;
  Backlog backlog_;
  /// The failed uploads since the last good one.
  int failures_ = 0;
  bool outageTold_ = false;
  std::map<quint64, HeldBatch> held_;
};

}  // namespace tavlin::analytics
