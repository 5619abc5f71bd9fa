#pragma once

#include <QUrl>

namespace tavlin {

/// Hands an address to the user's browser or e-mail program.
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;

  /// Opens http, https and mailto addresses only. False when nothing was opened.
  virtual bool OpenUrl(const QUrl& url) = 0;
};

}  // namespace tavlin
