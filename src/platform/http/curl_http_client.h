#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <map>
#include <memory>
#include <utility>

#include "platform/http/cookie_jar.h"
#include "platform/http/curl_transfer.h"
#include "platform/http/http_client.h"

namespace tavlin {

/// HTTP through libcurl's multi interface, moved along in the input phase of every frame. Its
/// time-outs run on the system's clock. Destroying it drops what is in flight without a callback.
/// While a request is pending it keeps the frames coming; a long poll lets the loop rest, and its
/// sockets and time-outs wake it.
class CurlHttpClient final : public QObject, public IHttpClient {
 public:
  explicit CurlHttpClient(const QString& cookie_file = {});

  void Configure(const HttpSettings& settings) override;
  HttpTransferId Send(HttpRequest request, OnComplete on_complete) override;
  void Abort(HttpTransferId transfer) override;
  bool IsBusy() const override;

  /// Moves the transfers along and completes those that have ended. Every frame does so.
  void Poll();

 private:
  struct Entry {
    HttpChannel channel;
    OnComplete on_complete;
    /// Null once the response is known.
    std::unique_ptr<CurlTransfer> transfer;
    HttpResponse response;
  };

  void CollectResponses(CURLM* pool);
  void Deliver();
  void WatchSockets();

  curl::Library library_;
  HttpSettings settings_;
  CookieJar cookies_;
  /// Apart, so that long polls and analytics never use up the game server's few connections.
  curl::Multi managed_pool_{curl_multi_init()};
  curl::Multi plain_pool_{curl_multi_init()};
  std::map<HttpTransferId, Entry> entries_;
  HttpTransferId last_id_ = 0;
  std::map<std::pair<int, QSocketNotifier::Type>, std::unique_ptr<QSocketNotifier>> watched_;
};

}  // namespace tavlin
