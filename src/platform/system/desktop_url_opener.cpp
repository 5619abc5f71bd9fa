#include "platform/system/desktop_url_opener.h"

#include <QDesktopServices>

#include "engine/core/log.h"

namespace tavlin {

bool DesktopUrlOpener::OpenUrl(const QUrl& address) {
  const QUrl url = address.scheme() == "market" && store_page_ ? store_page_() : address;
  // Some addresses come from the server, and another scheme could start any local program.
  const bool allowed = QStringList{"http", "https", "mailto"}.contains(url.scheme());
  if (url.isValid() && allowed && QDesktopServices::openUrl(url)) return true;
  Log::Warning("[UrlOpener] Cannot open {0}",
               url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
  return false;
}

}  // namespace tavlin
