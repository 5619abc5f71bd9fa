#pragma once

#include <QTcpServer>

#include <deque>
#include <functional>

#include "support/sandbox.h"

namespace tavlin::test {

/// A real socket on loopback that answers with scripted bytes, so that it can also misbehave. It
/// runs on the main thread, inside `RunUntil`. A request without a script is never answered.
class LoopbackServer {
 public:
  explicit LoopbackServer(Sandbox& sandbox);

  QString url() const { return url_; }

  /// Each of these deals with one request, in the order of arrival. `headers` end in "\r\n".
  void Reply(const QByteArray& body, int status = 200, const QByteArray& headers = {});
  void HangUpAfter(const QByteArray& bytes) { script_.push_back({bytes, true}); }
  void Ignore() { script_.emplace_back(); }
  /// From now on connections are refused.
  void Close() { server_.close(); }

  /// Runs frames and the socket until `condition` holds. Fails the test after ten real seconds.
  void RunUntil(const std::function<bool()>& condition);

  /// Head and body of each request so far.
  const QStringList& requests() const { return requests_; }
  int connections() const { return connections_; }

 private:
  struct Answer {
    QByteArray bytes;
    bool hang_up = false;
  };

  void Serve(QTcpSocket& socket);

  Sandbox& sandbox_;
  std::deque<Answer> script_;
  QStringList requests_;
  int connections_ = 0;
  QTcpServer server_;
  QString url_;
};

}  // namespace tavlin::test
