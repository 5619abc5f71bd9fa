#pragma once

#include <QByteArray>
#include <QStringList>

namespace tavlin::analytics {

/// The single steps of the library's work on disk, which a test can make fail one by one. A step
/// that fails throws an `Error`.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  bool Exists(const QString& path) const;
  /// The names of the files in a folder that match a wildcard pattern.
  QStringList List(const QString& folder, const QString& pattern) const;

  virtual QByteArray Read(const QString& path);
  /// Also makes the folders above it, and does nothing when it is there.
  virtual void CreateFolder(const QString& path);
  /// Returns once the bytes are on the disk.
  virtual void Write(const QString& path, const QByteArray& bytes);
  /// Replaces `to` in one step.
  virtual void Rename(const QString& from, const QString& to);
  /// Does nothing when there is no such file.
  virtual void Remove(const QString& path);
};

}  // namespace tavlin::analytics
