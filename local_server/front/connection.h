#pragma once

// One connection of the front, from its first byte to its close: it reads each request, has a
// worker translate and answer it, holds a push poll until there is news, and writes the reply.

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/span_body.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "local_server/front/framing.h"
#include "local_server/front/listener.h"
#include "local_server/messages.h"

namespace tavlin::server::front {

// The allocator keeps what it was given back, and the heaps of the threads that read large
// requests would keep their peak. A while after a large request, it returns what is free.
inline constexpr size_t kLargeRequest = 256 << 10;

/// It lives for as long as an operation on it is under way, and is only touched on the I/O thread.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  /// What the connection is doing, and so whether it may be given up.
  enum class Phase {
    kFirstWait,
    /// For the next request on a kept connection.
    kIdle,
    kReading,
    /// In the game server, or holding a poll.
    kAnswering,
    kWriting,
    /// Dropping what comes after a refusal.
    kLingering,
  };

  Connection(Listener& front, tcp::socket socket);
  ~Connection();

  void Start();

  void Close();

  /// Whether it waits for its client with no request begun, and has for long enough to go.
  bool MayGo(Clock::time_point now) const {
    return socket_.is_open() && (phase_ == Phase::kIdle ||
                                 (phase_ == Phase::kFirstWait && now - since_ > kCrowdedPatience));
  }

  /// A request was answered, which may have left this held poll a message.
  void Wake() {
    if (waiting_) poll_timer_.cancel();
  }

 private:
  struct Held {
    Request request;
    /// The latest answer, without messages.
    Reply reply;
    Clock::time_point deadline;
    /// Of GameServer::HasNewsSince.
    int64_t changes = -1;
    /// Requests answered when it last looked.
    int64_t seen = 0;
  };

  void Enter(Phase phase, std::optional<Clock::duration> patience);

  // Reading, in connection.cpp.

  /// For the first byte of the next request.
  void Await(Phase phase, Clock::duration patience);
  void ReadHead();
  /// Reads the head a small piece at a time, so as to refuse it as soon as it has too many fields,
  /// which the parser would otherwise take all at once.
  void ReadMoreHead();
  /// A client may end a request with an empty line that it does not count in its body, and the next
  /// request then begins with it.
  void DropEmptyLines();
  void ReadBody(const error_code& error);
  /// Reads a chunked body one part at a time, so that when the parser comes to the last chunk, the
  /// buffer begins with it and its trailer can be checked as the head was, before the parser takes
  /// the trailer's fields.
  void ReadMoreChunks();

  // Answering and writing, in connection_replies.cpp.

  void Answer(const error_code& error);
  /// On a worker. A connection ends on the I/O thread, so the worker keeps no hold of it.
  static void Translated(std::shared_ptr<Connection> self, std::variant<Request, int> translated,
                         int64_t seen);
  void Answered(Request request, Reply reply, int64_t seen);
  /// Lets a held poll go as soon as its client does.
  void WatchHangUp();
  /// Waits until a request was answered, or a moment has passed, then looks again.
  void Step();
  void Look();
  void Looked(bool news, int64_t changes, Reply reply);
  /// Ends holding a poll.
  void Release();
  void Write(Reply reply);
  void Written(const error_code& error);
  void Refuse(int status);
  /// Reads and drops what the client still sends, for a little while, then closes.
  void Linger();
  void Drop();

  Listener& front_;
  tcp::socket socket_;
  Phase phase_ = Phase::kFirstWait;
  Clock::time_point since_ = Clock::now();
  asio::steady_timer timer_{front_.io_};
  /// Tells the phase's own time-out from an earlier one that had fired already.
  uint64_t timer_token_ = 0;
  boost::beast::flat_buffer buffer_{kLargestHead};
  std::optional<http::request_parser<BytesBody>> parser_;
  /// Of the head read so far.
  size_t head_bytes_ = 0;
  /// The parser reads each byte once, so the last one of the head is kept to tell a fold.
  char last_head_byte_ = 0;
  /// How many fields the request's head has, before any of its trailer.
  std::ptrdiff_t head_fields_ = 0;
  /// Not 0 once the trailer of a chunked body was found to break the head's limits.
  int trailer_status_ = 0;
  /// The parser holds it by reference.
  std::function<void(uint64_t, std::string_view, error_code&)> on_chunk_;
  bool keep_alive_ = true;
  bool head_only_ = false;
  /// Whether it has held a large request or reply since the allocator was last told to trim.
  bool heavy_ = false;
  Reply reply_;
  std::optional<http::response<http::span_body<const char>>> response_;
  std::optional<Held> held_;
  asio::steady_timer poll_timer_{front_.io_};
  uint64_t poll_token_ = 0;
  /// Whether a held poll waits on `poll_timer_`.
  bool waiting_ = false;
};

}  // namespace tavlin::server::front
