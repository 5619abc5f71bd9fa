#pragma once

#include <QByteArrayList>
#include <QString>

#include "platform/http/curl_handles.h"
#include "platform/http/http_client.h"

namespace tavlin {

/// The cookies that transfers share. Those with an expiry date are also kept in a file.
class CookieJar {
 public:
  /// With an empty `path` nothing outlives the jar.
  explicit CookieJar(QString path);

  /// Lets a transfer send and receive cookies. The jar must outlive it.
  void ShareWith(CURL* transfer);
  /// After a transfer: drops the cookies that exceed the jar's size, and saves the others.
  void Settle(const HttpSettings& settings);

 private:
  /// One line for each cookie, in the Netscape format.
  QByteArrayList Lines() const;
  void Replace(const QByteArrayList& lines);

  QString path_;
  QByteArray saved_;
  curl::Share share_{curl_share_init()};
  /// libcurl reaches shared cookies only through a transfer handle.
  curl::Easy access_{curl_easy_init()};
};

}  // namespace tavlin
