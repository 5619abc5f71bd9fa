#pragma once

#include <QString>

#include <vector>

#include "analytics/library/storage/file_system.h"

namespace tavlin::analytics {

/// Where the library's files lie below the data folder, and how one is replaced safely.
class FileHelper {
 public:
  FileHelper(QString root_path, FileSystem& disk) : root_path_(std::move(root_path)), disk_(disk) {}

  FileSystem& disk() const { return disk_; }

  QString GetRootPathForSchema(quint32 schema) const;
  QString GetPreferencesFilePath() const;
  /// Only the last eight digits of the index appear in the name.
  QString GetBinaryFilePath(quint64 index, quint32 schema) const;

  /// A failure is logged: whoever writes there next will meet it again.
  void EnsureFolderForVersion(quint32 schema) const;

  /// The indexes of a schema's batch files. The digits that their names lack are chosen so that
  /// each is as close to `near` as it can be.
  std::vector<quint64> ListBatches(quint32 schema, quint64 near) const;

  /// Where a delivered batch file goes when it cannot be deleted: out of the batch names, so that
  /// no later launch takes it for a pending batch.
  static QString DeliveredPathOf(const QString& batchPath) { return batchPath + ".sent"; }
  /// The paths of a schema's delivered files that are still to be deleted.
  QStringList ListDelivered(quint32 schema) const;

  /// Whatever interrupts it, the file holds either its old bytes or all the new ones.
  void Replace(const QString& path, const QByteArray& bytes) const;
  /// Removes what a failed `Replace` left beside `path`.
  void DiscardFailedWrite(const QString& path) const;

 private:
  QString root_path_;
  FileSystem& disk_;
};

}  // namespace tavlin::analytics
