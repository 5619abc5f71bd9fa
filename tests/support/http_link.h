#pragma once

#include "local_server/http_front.h"
#include "platform/http/curl_http_client.h"

namespace tavlin::test {

/// The real way to a game server: its loopback port and the client's libcurl. Each transfer is
/// waited for, so that a run on the manual clock is the same every time.
class HttpLink {
 public:
  explicit HttpLink(server::GameServer& server) : front_(server) {}

  const QString& Url() const { return front_.Url(); }
  HttpResponse Fetch(const HttpRequest& request);

 private:
  server::HttpFront front_;
  CurlHttpClient client_;
};

}  // namespace tavlin::test
