#pragma once

// The listener on the loopback port, and what its connections share: the one thread that reads and
// writes them all, the workers that ask the game server, and the limits of a crowd.

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <array>
#include <chrono>
#include <set>
#include <thread>

#include "local_server/front/message.h"

namespace tavlin::server {
class GameServer;
}

namespace tavlin::server::front {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

inline constexpr char kLoopback[] = "127.0.0.1";
// Past this many connections, those that wait with no request begun give way: a kept one at once,
// a new one once it has had a moment to send its first byte.
inline constexpr size_t kCrowded = 96;
inline constexpr std::chrono::milliseconds kCrowdedPatience(250);
// Polls held at once. Past them a poll is answered at once without messages, and the client asks
// again a moment later.
inline constexpr size_t kHeldPolls = 32;

class Connection;

/// Accepts connections on a loopback port and serves them on threads of its own, until it is
/// destroyed, which drops every connection at once.
class Listener {
 public:
  /// Port 0 takes any free one. Throws a std::exception when the port cannot be had.
  Listener(GameServer& server, int port);
  ~Listener();

  int Port() const { return port_; }

  void Start();

 private:
  // Its connections share what follows, all on the I/O thread.
  friend class Connection;

  void Accept();
  /// Gives up the connections that keep nobody waiting, while there are too many.
  void Shed();
  /// A request was answered: the held polls look whether it left them a message.
  void NoteAnswered();
  /// Soon returns to the system what the allocator holds free.
  void Trim();

  GameServer& server_;
  int port_ = 0;
  // Connections leave these as they end, which may be while the I/O context is destroyed.
  std::set<Connection*> connections_;
  std::set<Connection*> held_;
  int64_t answered_ = 0;
  bool stopping_ = false;
  bool crowd_armed_ = false;
  bool trim_armed_ = false;
  // What a connection sends after it was refused.
  std::array<char, 16 << 10> dropped_;
  // One thread for every connection's reading and writing, on which everything above is used.
  asio::io_context io_{1};
  // Until it stops, so that it is there to close the connections.
  asio::executor_work_guard<asio::io_context::executor_type> running_{io_.get_executor()};
  tcp::acceptor acceptor_{io_};
  asio::steady_timer accept_timer_{io_};
  asio::steady_timer crowd_timer_{io_};
  asio::steady_timer trim_timer_{io_};
  asio::thread_pool workers_;
  asio::thread_pool heavy_workers_;
  std::thread thread_;
};

}  // namespace tavlin::server::front
