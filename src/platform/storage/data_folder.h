#pragma once

#include <QString>

namespace tavlin {

/// The folder in which this installation keeps its files. It exists and is writable.
class IDataFolder {
 public:
  virtual ~IDataFolder() = default;

  /// Absolute, without a trailing slash.
  virtual QString Path() const = 0;

  QString FilePath(const QString& relative_path) const { return Path() + '/' + relative_path; }
};

}  // namespace tavlin
