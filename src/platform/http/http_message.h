#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tavlin {

enum class HttpMethod { kGet, kPost };

/// The connections that a request travels on.
enum class HttpChannel {
  kPlain,     ///< No cookies, and no waiting for other requests.
  kManaged,   ///< Follows every one of the `HttpSettings`: the game server's requests.
  kLongPoll,  ///< Like `kPlain`, but is meant to stay open and does not make the client busy.
};

/// The body of a POST as named fields, written in UTF-8.
struct HttpForm {
  enum class Kind { kAutomatic, kUrlEncoded, kMultipart };

  struct BinaryPart {
    QString name;
    QByteArray data;
    QString file_name;
    QString content_type;
  };

  /// A binary part always needs multipart; `kAutomatic` also chooses it for a long field.
  bool IsMultipart() const;

  std::vector<std::pair<QString, QString>> fields;
  std::optional<BinaryPart> binary_part;
  Kind kind = Kind::kAutomatic;
};

struct HttpRequest {
  /// An http or https address, already percent-encoded.
  QString url;
  HttpMethod method = HttpMethod::kGet;
  std::vector<std::pair<QString, QString>> headers;
  /// What a POST sends, unless it has a form.
  QByteArray body;
  std::optional<HttpForm> form;
  /// Seconds for the whole request, in place of `HttpSettings::request_timeout`.
  std::optional<double> timeout;
  /// A longer reply ends as `HttpState::kError`, with its status and without a body.
  qsizetype max_reply_size = 16 * 1024 * 1024;
  HttpChannel channel = HttpChannel::kPlain;
};

/// How a transfer ended.
enum class HttpState {
  kFinished,
  kError,
  kAborted,
  /// Connecting took longer than `HttpSettings::connect_timeout`.
  kConnectionTimedOut,
  /// The request outlived its whole time-out anywhere else, waiting for a connection included.
  kTimedOut,
};

struct HttpResponse {
  /// Finished with a status from 200 to 299.
  bool IsSuccess() const { return state == HttpState::kFinished && status / 100 == 2; }
  QString Text() const { return QString::fromUtf8(body); }

  HttpState state = HttpState::kFinished;
  /// 0 when nothing answered.
  int status = 0;
  QByteArray body;
  /// Why the transfer did not finish. Never holds the address.
  QString error;
  /// Whether the error is a reply beyond `HttpRequest::max_reply_size`.
  bool too_large = false;
};

}  // namespace tavlin
