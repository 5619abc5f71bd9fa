#pragma once

#include <functional>

#include "platform/http/http_message.h"

namespace tavlin {

/// Process-wide settings. Times are in seconds and apply to every channel; the rest applies to
/// `HttpChannel::kManaged`.
struct HttpSettings {
  int max_connections_per_server = 2;
  bool keep_alive = true;
  /// The client keeps no replies itself; this asks the caches on the way not to answer either.
  bool caching_disabled = false;
  double max_connection_idle_time = 120;
  bool cookies_enabled = true;
  /// In bytes.
  quint32 cookie_jar_size = 1024 * 1024;
  /// Cookies then last only as long as the process.
  bool private_browsing = false;
  double connect_timeout = 30;
  double request_timeout = 60;
};

/// Names one transfer of a client; never 0.
using HttpTransferId = quint64;

/// Sends requests without blocking. Main thread only.
class IHttpClient {
 public:
  using OnComplete = std::function<void(const HttpResponse&)>;

  virtual ~IHttpClient() = default;

  /// Holds for the requests sent from now on.
  virtual void Configure(const HttpSettings& settings) = 0;

  /// `on_complete` runs exactly once, in the input phase of a later frame, whatever happens. A GET
  /// follows redirections, a POST never does.
  virtual HttpTransferId Send(HttpRequest request, OnComplete on_complete) = 0;

  /// The transfer completes as `HttpState::kAborted`. Does nothing once it has completed.
  virtual void Abort(HttpTransferId transfer) = 0;

  /// Whether a transfer other than a long poll has yet to complete.
  virtual bool IsBusy() const = 0;
};

}  // namespace tavlin
