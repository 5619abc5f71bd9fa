/*
 * Takes a connection from its first byte to a whole request, and again for each further request on
 * a kept connection. It waits for bytes, reads and checks the head in small pieces, then takes the
 * body by length or by chunks, and ends in Answer, Refuse or Close. One buffer serves all
 * requests, so bytes read past the end of one stay for the next, while the parser and the head's
 * counters start afresh. Pending operations keep the connection alive through a shared pointer,
 * and Close cuts them short.
 */
#include "local_server/front/connection.h"

#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/read.hpp>

namespace tavlin::server::front {
namespace {

using namespace std::chrono_literals;
using boost::beast::iequals;

// For a new connection to send its first byte; a client sends it as soon as it connects.
constexpr auto kFirstRequestTime = 2s;
// From a request's first byte to its last. A client on this machine takes milliseconds.
constexpr auto kLongestRequest = 5s;
// A head near its limit, finished or not.
constexpr size_t kLargeHead = 16 << 10;
// What is read of a head at a time.
constexpr size_t kHeadPiece = 4 << 10;
// What is read of a chunked body at a time.
constexpr size_t kChunkPiece = 64 << 10;

}  // namespace

Connection::Connection(Listener& front, tcp::socket socket)
    : front_(front),
      socket_(std::move(socket)),
      on_chunk_([this](uint64_t size, std::string_view, error_code& error) {
        // Size 0 marks the last chunk. ReadMoreChunks consumes only after the parser returns, so
        // the buffer still holds this chunk's line here.
        if (size != 0) return;
        trailer_status_ =
            CheckTrailer({static_cast<const char*>(buffer_.data().data()), buffer_.size()});
        if (trailer_status_ != 0) error = http::error::bad_field;
      }) {
  front_.connections_.insert(this);
}

Connection::~Connection() {
  front_.connections_.erase(this);
  front_.held_.erase(this);
  // Written clears the flag once a reply is out, so this is for a connection that ended before
  // that.
  if (heavy_) front_.Trim();
}

void Connection::Start() { Await(Phase::kFirstWait, kFirstRequestTime); }

// May run more than once, as the handlers it cuts short call it again; Release does nothing
// without a held poll.
void Connection::Close() {
  error_code ignored;
  socket_.close(ignored);
  timer_.cancel();
  poll_timer_.cancel();
  Release();
}

void Connection::Enter(Phase phase, std::optional<Clock::duration> patience) {
  phase_ = phase;
  since_ = Clock::now();
  // Cancelling cannot recall a handler that is already queued. If the idle timer fires with token
  // 7 just as a request begins, ReadHead makes it 8 and the old handler does nothing.
  ++timer_token_;
  if (!patience) {
    timer_.cancel();
    return;
  }
  timer_.expires_after(*patience);
  timer_.async_wait([self = shared_from_this(), token = timer_token_](error_code) {
    if (token == self->timer_token_) self->Close();
  });
}

void Connection::Await(Phase phase, Clock::duration patience) {
  Enter(phase, patience);
  // Pipelined, it may have come with the last one.
  if (buffer_.size() > 0) return ReadHead();
  // The wait below reads nothing, so an idle connection needs no storage.
  buffer_.shrink_to_fit();
  socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code error) {
    if (error || !self->socket_.is_open()) return self->Close();
    self->ReadHead();
  });
}

void Connection::ReadHead() {
  // One time-out covers head and body together; later pieces do not renew it.
  Enter(Phase::kReading, kLongestRequest);
  parser_.emplace();
  parser_->header_limit(kLargestHead);
  parser_->body_limit(kLargestBody);
  parser_->on_chunk_header(on_chunk_);
  trailer_status_ = 0;
  head_bytes_ = 0;
  last_head_byte_ = 0;
  ReadMoreHead();
}

void Connection::ReadMoreHead() {
  if (head_bytes_ == 0) DropEmptyLines();
  error_code error;
  const size_t used = parser_->put(buffer_.data(), error);
  const std::string_view read(static_cast<const char*>(buffer_.data().data()), used);
  // A fold can straddle two pieces, one ending in a line feed and the next beginning with a space.
  // This must come before the consume, which gives up the bytes that the view points to.
  if (IsFolded(read, last_head_byte_)) return Refuse(400);
  if (!read.empty()) last_head_byte_ = read.back();
  buffer_.consume(used);
  head_bytes_ += used;
  // Also when the head is never finished.
  if (head_bytes_ + buffer_.size() >= kLargeHead) heavy_ = true;
  if (HasTooManyFields(parser_->get())) return Refuse(431);
  if (error != http::error::need_more) return ReadBody(error);
  // An unfinished line that fills all 64 KiB leaves no room, and StatusOf turns the overflow into
  // 431.
  const size_t room = std::min(kHeadPiece, buffer_.max_size() - buffer_.size());
  if (room == 0) return ReadBody(http::error::buffer_overflow);
  socket_.async_read_some(buffer_.prepare(room),
                          [self = shared_from_this()](error_code error, size_t size) {
                            if (error || !self->socket_.is_open()) return self->Close();
                            self->buffer_.commit(size);
                            self->ReadMoreHead();
                          });
}

void Connection::DropEmptyLines() {
  for (;;) {
    const std::string_view data(static_cast<const char*>(buffer_.data().data()), buffer_.size());
    if (data.starts_with('\n')) {
      buffer_.consume(1);
    } else if (data.starts_with("\r\n")) {
      buffer_.consume(2);
    } else {
      return;
    }
  }
}

void Connection::ReadBody(const error_code& error) {
  if (!socket_.is_open()) return;
  // Closed between two requests, or in the middle of one.
  if (error == http::error::end_of_stream || error == http::error::partial_message) {
    return Close();
  }
  if (error) return Refuse(StatusOf(error, false));
  const auto& head = parser_->get();
  if (const int status = CheckHead(head, front_.port_); status != 0) return Refuse(status);
  // Counted before the body is read, so that Answer can tell the trailer's fields, which the
  // parser appends, and erase them.
  head_fields_ = std::distance(head.begin(), head.end());
  heavy_ = heavy_ || parser_->chunked() || parser_->content_length().value_or(0) >= kLargeRequest;
  // Or else the buffer, which was let go between requests, would take the body in small reads.
  const size_t body = parser_->chunked() ? kLargestHead : parser_->content_length().value_or(0);
  // With 100 bytes buffered, a body of 300 reserves 400, and one of 1 MiB reserves the 64 KiB
  // limit.
  buffer_.reserve(std::min(buffer_.size() + body, kLargestHead));
  const auto read = [self = shared_from_this()] {
    if (self->parser_->chunked()) return self->ReadMoreChunks();
    http::async_read(self->socket_, self->buffer_, *self->parser_,
                     [self](error_code error, size_t) { self->Answer(error); });
  };
  // Such a client may hold its body back until told to go on, which happens only after CheckHead
  // has passed the head.
  if (!iequals(head[http::field::expect], "100-continue")) return read();
  static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
  asio::async_write(socket_, asio::buffer(kContinue),
                    [self = shared_from_this(), read](error_code error, size_t) {
                      if (error || !self->socket_.is_open()) return self->Close();
                      read();
                    });
}

void Connection::ReadMoreChunks() {
  error_code error;
  for (;;) {
    const size_t used = parser_->put(buffer_.data(), error);
    buffer_.consume(used);
    // Looked at before the error, which is the same bad_field for any bad trailer, while this
    // tells 400 from 431.
    if (trailer_status_ != 0) return Refuse(trailer_status_);
    if (error || used == 0 || parser_->is_done()) break;
  }
  if (parser_->is_done()) return Answer({});
  // Needing more is no failure: the parser has used up what it can, and the next read goes on from
  // there.
  if (error && error != http::error::need_more) return Answer(error);
  const size_t room = std::min(kChunkPiece, buffer_.max_size() - buffer_.size());
  if (room == 0) return Answer(http::error::buffer_overflow);
  socket_.async_read_some(buffer_.prepare(room),
                          [self = shared_from_this()](error_code error, size_t size) {
                            if (error || !self->socket_.is_open()) return self->Close();
                            self->buffer_.commit(size);
                            self->ReadMoreChunks();
                          });
}

}  // namespace tavlin::server::front
