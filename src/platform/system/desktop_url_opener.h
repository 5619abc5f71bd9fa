#pragma once

#include <functional>

#include "platform/system/url_opener.h"

namespace tavlin {

/// Opens addresses with the desktop's default programs.
class DesktopUrlOpener final : public IUrlOpener {
 public:
  /// `store_page` gives what opens in place of a "market" address, which only a phone understands.
  explicit DesktopUrlOpener(std::function<QUrl()> store_page = {})
      : store_page_(std::move(store_page)) {}

  bool OpenUrl(const QUrl& address) override;

 private:
  std::function<QUrl()> store_page_;
};

}  // namespace tavlin
