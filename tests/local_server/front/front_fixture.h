#pragma once

#include <httplib.h>

#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "local_server/http_front.h"
#include "local_server/server_fixture.h"

namespace tavlin::test {

using Clock = std::chrono::steady_clock;

std::string Gzip(const std::string& bytes);

/// A connection that says exactly what it is told, for what no well-behaved client sends.
class Raw {
 public:
  explicit Raw(int port);
  Raw(const Raw&) = delete;
  Raw& operator=(const Raw&) = delete;
  ~Raw();

  bool Send(std::string_view bytes);
  void EndSending();
  bool HasAnswer();

  /// One reply with its body, or nothing when the connection closes or `deadline` passes first. A
  /// reply to HEAD has no body, whatever length it gives.
  std::optional<std::string> Reply(Clock::time_point deadline, bool to_head = false);

  /// What arrives until the server closes the connection, and whether it did so by `deadline`.
  std::pair<std::string, bool> Receive(Clock::time_point deadline = Clock::now() +
                                                                    std::chrono::seconds(10));

 private:
  /// Adds what arrives by `deadline`, or what has arrived if it is past. Returns the size added, 0
  /// when the server closed the connection, and -1 when nothing came.
  ssize_t Fill(Clock::time_point deadline);

  int socket_;
  /// Read, and not yet taken.
  std::string buffer_;
};

using Crowd = std::vector<std::unique_ptr<Raw>>;

/// Sends a header line a second on each of the connections, for as long as it lives.
class Trickle {
 public:
  explicit Trickle(const Crowd& crowd);
  ~Trickle();

 private:
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool done_ = false;
  std::thread thread_;
};

/// A server on a port of its own, and a client of it that keeps its connection.
class Front : public ServerTest {
 protected:
  Front() { client_.set_keep_alive(true); }

  std::string Head(const std::string& request_line, const std::string& headers = {}) const {
    return request_line + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) + "\r\n" +
           headers + "\r\n";
  }

  /// Connections that have each sent `opening`.
  Crowd Gather(int count, std::string_view opening = {}) const;

  /// A request of a client's own, which would wait far longer behind connections that held up the
  /// server.
  bool NormalRequestIsAnswered() const;

  std::future<httplib::Result> Poll(const Account& who);

  std::optional<server::HttpFront> front_{std::in_place, *server_};
  std::string url_ = front_->Url().toStdString();
  int port_ = QUrl(front_->Url()).port();
  httplib::Client client_{url_};
};

}  // namespace tavlin::test
