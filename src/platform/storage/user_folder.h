#pragma once

#include <QString>

namespace tavlin {

/// The folder that every installation of one user of the computer shares, for what belongs to the
/// person rather than to one data folder, as the accounts of a phone belong to all its apps. It
/// need not exist yet; whoever writes first makes it.
class IUserFolder {
 public:
  virtual ~IUserFolder() = default;

  /// Absolute, without a trailing slash.
  virtual QString Path() const = 0;

  QString FilePath(const QString& relative_path) const { return Path() + '/' + relative_path; }
};

}  // namespace tavlin
