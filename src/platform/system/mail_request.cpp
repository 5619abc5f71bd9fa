#include "platform/system/mail_request.h"

#include <QUrl>

#include "engine/core/wiring.h"
#include "platform/system/url_opener.h"

namespace tavlin {

bool RequestMail(const QString& recipient, const QString& subject, const QString& body) {
  // Everything is escaped, so that no text can add a recipient or an attachment.
  const QByteArray address = "mailto:" + QUrl::toPercentEncoding(recipient, "@") +
                             "?subject=" + QUrl::toPercentEncoding(subject) +
                             "&body=" + QUrl::toPercentEncoding(body);
  return Wiring::Get<IUrlOpener>().OpenUrl(QUrl::fromEncoded(address));
}

}  // namespace tavlin
