#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace tavlin::server {

/// Of a request, however they come. The client sends a dozen, and each costs far more than its
/// bytes.
inline constexpr int kMostParameters = 2000;

/// An HTTP request, without the socket.
struct Request {
  QByteArray method = "GET";
  /// From the root, without the query: "/rest/game/list".
  QString path;
  /// Parameters that are already decoded, among them the fields and files of a multipart form.
  std::map<QString, QByteArray> parameters;
  /// Still percent-encoded, without the question mark. Adds to the parameters, as does a body
  /// whose type is application/x-www-form-urlencoded.
  QByteArray query;
  QByteArray body;
  QByteArray content_type;
  /// Names are matched whatever their case.
  std::map<QByteArray, QByteArray> headers;
};

struct Reply {
  int status = 200;
  QByteArray content_type;
  QByteArray body;
  /// A push poll without messages, which is worth asking again before it is answered.
  bool nothing_yet = false;
  /// For a method that the path does not take: those that it takes.
  QByteArray allow;
  /// Seconds after which a refusal that holds only for a while may be tried again; 0 for none.
  int retry_after = 0;
};

}  // namespace tavlin::server
