#pragma once

#include <QString>

#include <memory>

namespace tavlin::server {

class GameServer;

namespace front {
class Listener;
}

/// Serves a GameServer on a loopback port, on threads of its own, for as long as it lives. A push
/// poll without messages is held for up to 25 seconds, or answered at once while many others are.
/// Destroying it drops every connection at once. Its parts are in front/.
class HttpFront {
 public:
  /// Port 0 takes any free one. Throws a std::exception when the port cannot be had.
  explicit HttpFront(GameServer& server, int port = 0);
  ~HttpFront();

  /// "http://127.0.0.1:PORT"
  const QString& Url() const { return url_; }

 private:
  std::unique_ptr<front::Listener> listener_;
  QString url_;
};

}  // namespace tavlin::server
