#include <boost/asio/post.hpp>
#include <boost/beast/http/write.hpp>
#include <sys/socket.h>

#include <cerrno>

#include "local_server/front/connection.h"
#include "local_server/front/decoding.h"
#include "local_server/game_server.h"

// What a connection does with a request once it has read it: it has a worker translate and answer
// it, holds it when it is a poll without news, and writes the reply.
namespace tavlin::server::front {
namespace {

using namespace std::chrono_literals;

// For a kept connection to begin its next request.
constexpr auto kIdleTime = 20s;
constexpr auto kLongestReply = 5s;
// After a refusal, what the client is still sending is read and dropped for this long, so that
// closing in its face does not reset the connection before it has read the reply.
constexpr auto kLingerTime = 1s;
constexpr auto kLongestPoll = 25s;
// Some messages come of the clock and of no request, so a held poll also looks by itself
// whether a game has fallen due.
constexpr auto kPollStep = 500ms;
// A body that takes a while to unzip, to read as a form or to check goes to the heavy workers.
constexpr size_t kHeavyBody = 64 << 10;

}  // namespace

void Connection::Answer(const error_code& error) {
  if (!socket_.is_open()) return;
  if (error == http::error::end_of_stream || error == http::error::partial_message) {
    return Close();
  }
  if (error) return Refuse(StatusOf(error, true));
  Message message = parser_->release();
  parser_.reset();
  // The parser adds a trailer's fields to the head's, but they came after the body and were not
  // checked: they say nothing of how it is read.
  for (auto field = std::next(message.cbegin(), head_fields_); field != message.cend();) {
    field = message.erase(field);
  }
  keep_alive_ = message.keep_alive();
  head_only_ = message.method() == http::verb::head;
  const bool heavy = static_cast<size_t>(message.body().size()) >= kHeavyBody ||
                     IsZipped(message) || IsMultipart(message);
  // Unzipped, it may have grown to the limit.
  heavy_ = heavy_ || IsZipped(message);
  Enter(Phase::kAnswering, std::nullopt);
  const int64_t seen = front_.answered_;
  asio::post(heavy ? front_.heavy_workers_ : front_.workers_,
             [self = shared_from_this(), seen, message = std::move(message)]() mutable {
               auto translated = Translate(message);
               Translated(std::move(self), std::move(translated), seen);
             });
}

void Connection::Translated(std::shared_ptr<Connection> self, std::variant<Request, int> translated,
                            int64_t seen) {
  asio::io_context& io = self->front_.io_;
  if (const int* status = std::get_if<int>(&translated)) {
    return asio::post(io, [self = std::move(self), status = *status] {
      if (self->socket_.is_open()) self->Refuse(status);
    });
  }
  auto request = std::get<Request>(std::move(translated));
  Reply reply = self->front_.server_.Handle(request);
  // Only a poll is asked again; any other request is let go here.
  if (!reply.nothing_yet) request = {};
  asio::post(io, [self = std::move(self), seen, request = std::move(request),
                  reply = std::move(reply)]() mutable {
    self->Answered(std::move(request), std::move(reply), seen);
  });
}

void Connection::Answered(Request request, Reply reply, int64_t seen) {
  if (!socket_.is_open()) return;
  if (!reply.nothing_yet) {
    front_.NoteAnswered();
  } else if (front_.held_.size() < kHeldPolls) {
    held_ = Held{.request = std::move(request),
                 .reply = std::move(reply),
                 .deadline = Clock::now() + kLongestPoll,
                 .seen = seen};
    front_.held_.insert(this);
    WatchHangUp();
    return Step();
  }
  Write(std::move(reply));
}

void Connection::WatchHangUp() {
  socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code error) {
    if (error || !self->socket_.is_open() || !self->held_) return;
    char byte = 0;
    const ssize_t peeked = recv(self->socket_.native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
      return self->Close();
    }
    // A request sent behind the poll waits for its answer.
    if (peeked < 0) self->WatchHangUp();
  });
}

void Connection::Step() {
  const auto now = Clock::now();
  if (front_.answered_ != held_->seen || now >= held_->deadline) return Look();
  waiting_ = true;
  poll_timer_.expires_after(std::min<Clock::duration>(kPollStep, held_->deadline - now));
  poll_timer_.async_wait([self = shared_from_this(), token = ++poll_token_](error_code) {
    // Woken or run out, both look again.
    if (token == self->poll_token_ && self->socket_.is_open() && self->held_) self->Look();
  });
}

void Connection::Look() {
  waiting_ = false;
  if (Clock::now() >= held_->deadline) {
    Reply reply = std::move(held_->reply);
    Release();
    return Write(std::move(reply));
  }
  held_->seen = front_.answered_;
  asio::post(front_.workers_, [self = shared_from_this(), request = held_->request,
                               changes = held_->changes]() mutable {
    // Unless something happened since, there is nothing new to look for.
    const bool news = self->front_.server_.HasNewsSince(changes);
    Reply reply;
    if (news) reply = self->front_.server_.Handle(request);
    asio::io_context& io = self->front_.io_;
    asio::post(io, [self = std::move(self), news, changes, reply = std::move(reply)]() mutable {
      self->Looked(news, changes, std::move(reply));
    });
  });
}

void Connection::Looked(bool news, int64_t changes, Reply reply) {
  if (!socket_.is_open() || !held_) return;
  held_->changes = changes;
  if (news && !reply.nothing_yet) {
    front_.NoteAnswered();
    Release();
    return Write(std::move(reply));
  }
  if (news) held_->reply = std::move(reply);
  Step();
}

void Connection::Release() {
  if (!held_) return;
  front_.held_.erase(this);
  held_.reset();
  waiting_ = false;
}

void Connection::Write(Reply reply) {
  Enter(Phase::kWriting, kLongestReply);
  heavy_ = heavy_ || static_cast<size_t>(reply.body.size()) >= kLargeRequest;
  reply_ = std::move(reply);
  response_.emplace();
  response_->version(11);
  response_->result(static_cast<unsigned>(reply_.status));
  if (!reply_.content_type.isEmpty()) {
    response_->set(http::field::content_type, reply_.content_type.toStdString());
  }
  if (!reply_.allow.isEmpty()) response_->set(http::field::allow, reply_.allow.toStdString());
  if (reply_.retry_after > 0)
    response_->set(http::field::retry_after, std::to_string(reply_.retry_after));
  response_->content_length(reply_.body.size());
  response_->keep_alive(keep_alive_);
  if (!head_only_) response_->body() = {reply_.body.constData(), size_t(reply_.body.size())};
  http::async_write(socket_, *response_, [self = shared_from_this()](error_code error, size_t) {
    self->Written(error);
  });
}

void Connection::Written(const error_code& error) {
  if (error || !socket_.is_open()) return Close();
  response_.reset();
  reply_ = {};
  if (std::exchange(heavy_, false)) front_.Trim();
  if (!keep_alive_) return Linger();
  Await(Phase::kIdle, kIdleTime);
}

void Connection::Refuse(int status) {
  parser_.reset();
  buffer_.clear();
  keep_alive_ = false;
  head_only_ = false;
  if (status == 413 || status == 431) heavy_ = true;
  const std::string_view reason = http::obsolete_reason(static_cast<http::status>(status));
  Write({.status = status,
         .content_type = "text/plain",
         .body = QByteArray(reason.data(), static_cast<qsizetype>(reason.size()))});
}

void Connection::Linger() {
  Enter(Phase::kLingering, kLingerTime);
  error_code ignored;
  socket_.shutdown(tcp::socket::shutdown_send, ignored);
  buffer_.clear();
  buffer_.shrink_to_fit();
  Drop();
}

void Connection::Drop() {
  socket_.async_read_some(asio::buffer(front_.dropped_),
                          [self = shared_from_this()](error_code error, size_t) {
                            if (error || !self->socket_.is_open()) return self->Close();
                            self->Drop();
                          });
}

}  // namespace tavlin::server::front
