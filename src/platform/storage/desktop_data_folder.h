#pragma once

#include <QLockFile>

#include "platform/storage/data_folder.h"

namespace tavlin {

/// A data folder that this process has to itself for as long as the object lives.
class DesktopDataFolder final : public IDataFolder {
 public:
  /// Makes the folder if need be; an empty `path` means "tavlin" in the user's XDG data folder.
  /// Throws an `Error` of one line when it is not writable or another client uses it.
  explicit DesktopDataFolder(const QString& path);

  QString Path() const override { return path_; }

 private:
  QString path_;
  QLockFile lock_;
};

}  // namespace tavlin
