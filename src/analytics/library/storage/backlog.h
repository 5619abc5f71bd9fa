#pragma once

#include <optional>
#include <set>
#include <stop_token>

#include "analytics/library/storage/preferences.h"

namespace tavlin::analytics {

struct BatchFile {
  QString path;
  quint64 index = 0;
  quint32 schema = 0;
};

/// The batch files that wait for delivery. All of it runs on the file worker.
class Backlog {
 public:
  /// Beyond this many the oldest are deleted unsent.
  static constexpr quint64 kMaxPending = 1000;
  /// The oldest batch that the limit keeps while `current` is the current batch.
  static quint64 FirstKept(quint64 current) {
    return current > kMaxPending ? current - kMaxPending : 0;
  }

  /// The outcome of `Read`; there are no bytes unless it is `kRead`.
  struct Content {
    enum class Status { kRead, kCorrupt, kMissing, kUnreadable };

    Status status;
    QByteArray bytes;
  };

  Backlog(const FileHelper& files, Preferences& preferences)
      : files_(files), preferences_(preferences) {}

  /// Trims the backlog and returns its newest file. Batches from `end` on are still to be written
  /// or are held, and are neither offered nor passed over; they count towards the limit all the
  /// same.
  std::optional<BatchFile> GetFilePathToSend(quint64 end, const std::stop_token& stop);

  /// Deletes the oldest files unsent, so that no more than the limit wait below `current`.
  void Trim(quint64 current, const std::stop_token& stop);

  /// A corrupt file is dropped.
  Content Read(const BatchFile& file);

  /// Deletes a file that needs no sending any more. If that fails, it is moved out of the batch
  /// names, and if that fails too, the file is passed over until the end of the launch.
  void Drop(const BatchFile& file);

  /// Deletes the files that earlier launches delivered but could not delete: those moved out of
  /// the batch names and those below the oldest index. Whatever fails waits for the next launch.
  void DeleteDelivered();

 private:
  void DeleteTooOld(quint64 current, const std::stop_token& stop);
  /// Deletes a delivered file, or at least moves it out of the batch names. Throws when it can do
  /// neither.
  void Discard(const QString& path);
  std::optional<BatchFile> Find(quint64 index) const;

  const FileHelper& files_;
  Preferences& preferences_;
  /// The pending indexes whose files were dropped but are still there under their batch names.
  std::set<quint64> dropped_;
};

}  // namespace tavlin::analytics
