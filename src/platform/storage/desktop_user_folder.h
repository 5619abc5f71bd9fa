#pragma once

#include "platform/storage/user_folder.h"

namespace tavlin {

/// "tavlin" in the user's XDG configuration folder, apart from every data folder.
class DesktopUserFolder final : public IUserFolder {
 public:
  DesktopUserFolder();

  QString Path() const override { return path_; }

 private:
  QString path_;
};

}  // namespace tavlin
