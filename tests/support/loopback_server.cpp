/*
 * Plays a web server from a queue of prepared answers, taking one for each complete request. The
 * socket's signals arrive while RunUntil processes events, so a test queues its answers, starts a
 * request and then runs until its condition holds.
 */
#include "support/loopback_server.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>

namespace tavlin::test {

LoopbackServer::LoopbackServer(Sandbox& sandbox) : sandbox_(sandbox) {
  EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
  url_ = Format("http://127.0.0.1:{0}", server_.serverPort());
  QObject::connect(&server_, &QTcpServer::newConnection, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      ++connections_;
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(*socket); });
    }
  });
}

void LoopbackServer::Reply(const QByteArray& body, int status, const QByteArray& headers) {
  const QString head =
      Format("HTTP/1.1 {0} Status\r\nContent-Length: {1}\r\n", status, body.size());
  script_.push_back({head.toLatin1() + headers + "\r\n" + body});
}

void LoopbackServer::RunUntil(const std::function<bool()>& condition) {
  // The deadline counts real time, since the sandbox's clock moves by steps and says nothing about
  // how long a socket takes.
  for (const QDeadlineTimer deadline(std::chrono::seconds(10)); !condition();) {
    ASSERT_FALSE(deadline.hasExpired()) << "The condition never held";
    QThread::usleep(200);
    QCoreApplication::processEvents();
    sandbox_.Step();
  }
}

void LoopbackServer::Serve(QTcpSocket& socket) {
  // Peeking leaves the bytes in the socket, so a request that arrives in pieces is read from its
  // start again at the next signal. With a head of 100 characters and "Content-Length: 20",
  // nothing happens before 124 bytes are there. Without that header the body counts as empty.
  const QString received = QString::fromLatin1(socket.peek(socket.bytesAvailable()));
  const qsizetype head_end = received.indexOf("\r\n\r\n");
  if (head_end < 0) return;
  const int body_size =
      QRegularExpression("Content-Length: (\\d+)").match(received).captured(1).toInt();
  if (received.size() < head_end + 4 + body_size) return;

  socket.skip(received.size());
  requests_ << received;
  if (script_.empty()) return;
  // An ignored request uses up its entry too, but its empty bytes send nothing.
  socket.write(script_.front().bytes);
  if (script_.front().hang_up) socket.disconnectFromHost();
  script_.pop_front();
}

}  // namespace tavlin::test
