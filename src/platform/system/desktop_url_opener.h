#pragma once

#include "platform/system/url_opener.h"

namespace tavlin {

/// Opens addresses with the desktop's default programs.
class DesktopUrlOpener final : public IUrlOpener {
 public:
  bool OpenUrl(const QUrl& url) override;
};

}  // namespace tavlin
