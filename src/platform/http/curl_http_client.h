#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <chrono>
#include <map>
#include <memory>
#include <utility>

#include "platform/http/cookie_jar.h"
#include "platform/http/curl_transfer.h"
#include "platform/http/http_client.h"

namespace tavlin {

/// HTTP through libcurl's multi interface, moved along in the input phase of every frame. Its
/// time-outs run on the system's clock. Destroying it drops what is in flight without a callback.
///
/// A managed request waits here, not in libcurl, until its server has a free connection, so that
/// the requests to one server start in the order in which they were made. Its time-out runs from
/// `Send`, the wait included.
///
/// While a request is pending it keeps the frames coming; a long poll lets the loop rest, and its
/// sockets and time-outs wake it.
class CurlHttpClient final : public QObject, public IHttpClient {
 public:
  explicit CurlHttpClient(const QString& cookie_file = {});

  void Configure(const HttpSettings& settings) override;
  HttpTransferId Send(HttpRequest request, OnComplete on_complete) override;
  void Abort(HttpTransferId transfer) override;
  bool IsBusy() const override;

  /// The scheme, host and port that a managed request waits for. An address without a port has
  /// its scheme's own.
  static QString ServerOf(const QString& url);

  /// Moves the transfers along and completes those that have ended. Every frame does so.
  void Poll();

 private:
  using Clock = std::chrono::steady_clock;

  /// A request that waits for a connection.
  struct Waiting {
    HttpRequest request;
    HttpSettings settings;
    Clock::time_point deadline;
  };

  struct Entry {
    HttpChannel channel;
    OnComplete on_complete;
    /// The scheme, host and port, for a managed request.
    QString server;
    std::unique_ptr<Waiting> waiting;
    /// Null while it waits, and once the response is known.
    std::unique_ptr<CurlTransfer> transfer;
    HttpResponse response;

    bool HasEnded() const { return !waiting && !transfer; }
  };

  /// Starts the waiting requests that have a connection, oldest first, and ends those whose time
  /// is up.
  void StartWaiting();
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
