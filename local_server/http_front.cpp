#include "local_server/http_front.h"

// Boost's own string view would not convert to the standard one.
#define BOOST_BEAST_USE_STD_STRING_VIEW

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/span_body.hpp>
#include <boost/beast/http/write.hpp>
#include <malloc.h>
#include <sys/socket.h>
#include <zlib.h>

#include <QList>

#include <algorithm>
#include <array>
#include <cerrno>
#include <future>
#include <iterator>
#include <optional>
#include <ranges>
#include <set>
#include <stdexcept>
#include <thread>
#include <variant>

#include "local_server/game_server.h"

namespace tavlin::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::beast::error_code;
using boost::beast::iequals;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr char kLoopback[] = "127.0.0.1";
constexpr size_t kLargestBody = 4 << 20;
// The request line and the headers. It also bounds what is held of a chunk's size line.
constexpr size_t kLargestHead = 64 << 10;
// Each field is held on its own, in many times its bytes, and a client sends a dozen.
constexpr size_t kMostFields = 100;
// Past this many connections, those that wait with no request begun give way: a kept one at once,
// a new one once it has had a moment to send its first byte.
constexpr size_t kCrowded = 96;
constexpr auto kCrowdedPatience = 250ms;
// How often a crowded server looks again for connections to give up.
constexpr auto kCrowdedStep = 50ms;
// For a new connection to send its first byte; a client sends it as soon as it connects.
constexpr auto kFirstRequestTime = 2s;
// For a kept connection to begin its next request.
constexpr auto kIdleTime = 20s;
// From a request's first byte to its last. A client on this machine takes milliseconds.
constexpr auto kLongestRequest = 5s;
constexpr auto kLongestReply = 5s;
// After a refusal, what the client is still sending is read and dropped for this long, so that
// closing in its face does not reset the connection before it has read the reply.
constexpr auto kLingerTime = 1s;
constexpr auto kLongestPoll = 25s;
// Polls held at once. Past them a poll is answered at once without messages, and the client asks
// again a moment later.
constexpr size_t kHeldPolls = 32;
// Some messages come of the clock and of no request, so a held poll also looks by itself
// whether a game has fallen due.
constexpr auto kPollStep = 500ms;
// The threads that ask the game server, so that the one that reads and writes never waits for it.
constexpr int kWorkers = 4;
// A body that takes a while to unzip or to read as a form goes to threads of its own, so that no
// number of them holds up the requests of other players.
constexpr size_t kHeavyBody = 64 << 10;
constexpr int kHeavyWorkers = 2;
// However a body was zipped, unzipping it takes no longer than this.
constexpr auto kLongestInflate = 250ms;
// What is unzipped at a time, of the body and into the result.
constexpr size_t kInflatePiece = 64 << 10;
// A part of a multipart form names its field in a line or two.
constexpr qsizetype kLargestPartHead = 8 << 10;
// The allocator keeps what it was given back, and the heaps of the threads that read large
// requests would keep their peak. A while after a large request, it returns what is free.
constexpr size_t kLargeRequest = 256 << 10;
// A head near its limit, finished or not.
constexpr size_t kLargeHead = 16 << 10;
// What is read of a head at a time.
constexpr size_t kHeadPiece = 4 << 10;
constexpr auto kTrimDelay = 200ms;

/// Grows as QByteArray would, but never past the limit, which the bytes are known to keep to.
void Append(QByteArray& bytes, const char* data, qsizetype size) {
  if (const qsizetype needed = bytes.size() + size; needed > bytes.capacity()) {
    bytes.reserve(std::max(needed, std::min(2 * bytes.capacity(), qsizetype{kLargestBody})));
  }
  bytes.append(data, size);
}

/// A request's body, read straight into the bytes that the game server is given.
struct BytesBody {
  using value_type = QByteArray;

  class reader {
   public:
    template <bool kIsRequest, class Fields>
    reader(http::header<kIsRequest, Fields>&, QByteArray& body) : body_(body) {}

    void init(const boost::optional<std::uint64_t>& length, error_code& error) {
      // The parser has refused a length past the limit already.
      if (length) body_.reserve(static_cast<qsizetype>(*length));
      error = {};
    }
    template <class Buffers>
    size_t put(const Buffers& buffers, error_code& error) {
      size_t size = 0;
      for (auto it = asio::buffer_sequence_begin(buffers); it != asio::buffer_sequence_end(buffers);
           ++it) {
        const asio::const_buffer buffer = *it;
        Append(body_, static_cast<const char*>(buffer.data()),
               static_cast<qsizetype>(buffer.size()));
        size += buffer.size();
      }
      error = {};
      return size;
    }
    void finish(error_code& error) { error = {}; }

   private:
    QByteArray& body_;
  };
};

using Message = http::request<BytesBody>;

bool IsLoopbackName(std::string host, int port) {
  std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
  if (const std::string suffix = ":" + std::to_string(port); host.ends_with(suffix)) {
    host.resize(host.size() - suffix.size());
  }
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

int StatusOf(const error_code& error, bool in_body) {
  if (error == http::error::body_limit) return 413;
  // The buffer holds the head, or a chunk's size line.
  if (error == http::error::header_limit || error == http::error::buffer_overflow) {
    return in_body ? 413 : 431;
  }
  return 400;
}

/// 0 when the head is sound and frames its body in one way only, or else the status to refuse it
/// with. The parser has already checked that each length is a number and that no length comes
/// with chunks.
int Check(const http::request_header<>& head, int port) {
  if (head.count(http::field::host) != 1 || head[http::field::host].empty()) return 400;
  // A web page can give its own name an address of this machine, and the browser then sends
  // that name.
  if (!IsLoopbackName(std::string(head[http::field::host]), port)) return 421;
  if (!head.target().starts_with('/')) return 400;
  // Not even twice the same, nor a list of them.
  if (head.count(http::field::content_length) > 1 ||
      !std::ranges::all_of(head[http::field::content_length],
                           [](unsigned char c) { return std::isdigit(c); })) {
    return 400;
  }
  if (const auto coding = head.find(http::field::transfer_encoding); coding != head.end()) {
    if (head.count(http::field::transfer_encoding) > 1 || !iequals(coding->value(), "chunked")) {
      return 400;
    }
  }
  // One coding, in one field: of two, a reader could apply either.
  if (head.count(http::field::content_encoding) > 1) return 400;
  if (const auto coding = head[http::field::content_encoding];
      !coding.empty() && !iequals(coding, "identity") && !iequals(coding, "gzip") &&
      !iequals(coding, "deflate")) {
    return 415;
  }
  // The game server tells which methods a path takes.
  return 0;
}

/// 0 when a chunked body's trailer, the last chunk's line and what follows it up to the empty line,
/// keeps to the head's limits: no more fields than a head, none folded. Or else the status to
/// refuse it with.
int CheckTrailer(std::string_view last_chunk) {
  // The line break that ended the chunk before.
  if (last_chunk.starts_with("\r\n")) last_chunk.remove_prefix(2);
  size_t end = last_chunk.find('\n');
  size_t fields = 0;
  while (end != std::string_view::npos) {
    last_chunk.remove_prefix(end + 1);
    if (last_chunk.empty() || last_chunk.starts_with("\r\n") || last_chunk.starts_with('\n')) {
      return 0;
    }
    if (last_chunk.starts_with(' ') || last_chunk.starts_with('\t')) return 400;
    if (++fields > kMostFields) return 431;
    end = last_chunk.find('\n');
  }
  return 0;
}

/// Unzips a body in place. Returns 0, or else the status to refuse it with: 413 when it grows past
/// the limit or takes too long, 400 when it is no single whole stream.
int Inflate(QByteArray& body) {
  z_stream stream{};
  // Either header, gzip's or zlib's.
  if (inflateInit2(&stream, MAX_WBITS + 32) != Z_OK) return 400;
  const auto deadline = Clock::now() + kLongestInflate;
  QByteArray inflated;
  std::array<char, kInflatePiece> piece;
  QByteArrayView left(body);
  int status = 0;
  for (;;) {
    // Fed a piece at a time, so that the deadline is also seen by input that yields nothing.
    if (stream.avail_in == 0 && !left.isEmpty()) {
      const QByteArrayView input = left.first(std::min<qsizetype>(left.size(), kInflatePiece));
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
      stream.avail_in = static_cast<uInt>(input.size());
      left = left.sliced(input.size());
    }
    stream.next_out = reinterpret_cast<Bytef*>(piece.data());
    stream.avail_out = piece.size();
    const int result = inflate(&stream, Z_NO_FLUSH);
    Append(inflated, piece.data(), static_cast<qsizetype>(piece.size() - stream.avail_out));
    if (result == Z_STREAM_END) {
      // Whatever follows the stream, a second one or not, would be dropped unread.
      if (stream.avail_in != 0 || !left.isEmpty()) status = 400;
      break;
    }
    if (result != Z_OK) {
      status = 400;
      break;
    }
    if (static_cast<size_t>(inflated.size()) > kLargestBody || Clock::now() >= deadline) {
      status = 413;
      break;
    }
  }
  inflateEnd(&stream);
  if (status == 0) body = std::move(inflated);
  return status;
}

/// The value of `name`="value" or name=value in a header's parameters.
QByteArray HeaderParameter(const QByteArray& header, const QByteArray& name) {
  for (QByteArray part : header.split(';')) {
    part = part.trimmed();
    if (!part.toLower().startsWith(name + '=')) continue;
    QByteArray value = part.sliced(name.size() + 1);
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
      value = value.sliced(1, value.size() - 2).replace("\\\"", "\"").replace("\\\\", "\\");
    }
    return value;
  }
  return {};
}

/// Where the delimiter next begins in the body, or -1. It looks for the delimiter's opening line
/// break and dashes, which cannot overlap one another, and compares the rest only there, so that it
/// takes time in proportion to the body whatever the boundary and the body repeat.
qsizetype FindDelimiter(QByteArrayView body, QByteArrayView delimiter, qsizetype from) {
  const QByteArrayView opening = delimiter.first(4);
  for (qsizetype at = body.indexOf(opening, from); at >= 0; at = body.indexOf(opening, at + 4)) {
    if (body.sliced(at).startsWith(delimiter)) return at;
  }
  return -1;
}

/// Adds the fields and files of a multipart form to `fields`. Returns 0, or else the status to
/// refuse it with.
int ReadForm(const QByteArray& type, const QByteArray& body,
             std::map<QString, QByteArray>& fields) {
  const QByteArray boundary = HeaderParameter(type, "boundary");
  // No longer than any client makes it.
  constexpr qsizetype kLongestBoundary = 70;
  if (boundary.isEmpty() || boundary.size() > kLongestBoundary) return 400;
  const QByteArray delimiter = "\r\n--" + boundary;
  const QByteArrayView view(body);
  // Past the delimiter, which may open the body without a line break before it.
  qsizetype at = delimiter.size() - 2;
  if (!view.startsWith(QByteArrayView(delimiter).sliced(2))) {
    at = FindDelimiter(view, delimiter, 0);
    if (at < 0) return 400;
    at += delimiter.size();
  }
  for (int parts = 0;; ++parts) {
    if (view.sliced(at).startsWith("--")) return 0;
    if (!view.sliced(at).startsWith("\r\n")) return 400;
    if (parts == kMostParameters) return 413;
    // The part's headers, of which there may be none.
    const QByteArrayView head = view.sliced(at, std::min(view.size() - at, kLargestPartHead + 4));
    const qsizetype head_size = head.indexOf("\r\n\r\n");
    if (head_size < 0) return head.size() > kLargestPartHead ? 413 : 400;
    const qsizetype content = at + head_size;
    const qsizetype end = FindDelimiter(view, delimiter, content + 4);
    if (end < 0) return 400;
    QByteArray name;
    for (const QByteArray& line : body.sliced(at, head_size).split('\n')) {
      if (line.toLower().startsWith("content-disposition:")) {
        name = HeaderParameter(line.trimmed(), "name");
      }
    }
    if (!name.isEmpty()) {
      fields[QString::fromUtf8(name)] = body.sliced(content + 4, end - content - 4);
    }
    at = end + delimiter.size();
  }
}

bool IsZipped(const Message& message) {
  const auto coding = message[http::field::content_encoding];
  return iequals(coding, "gzip") || iequals(coding, "deflate");
}

/// The request as the game server takes it, or the status to refuse it with. It takes time as the
/// body grows, so it runs on a worker.
std::variant<Request, int> Translate(Message& from) {
  const std::string_view target = from.target();
  const size_t question = target.find('?');
  const std::string_view path = target.substr(0, question);
  Request to{.method = QByteArray::fromStdString(std::string(from.method_string())),
             .path = QString::fromUtf8(QByteArray::fromPercentEncoding(
                 QByteArray(path.data(), static_cast<qsizetype>(path.size())))),
             .body = std::move(from.body())};
  if (question != std::string_view::npos) {
    const std::string_view query = target.substr(question + 1);
    to.query = QByteArray(query.data(), static_cast<qsizetype>(query.size()));
  }
  for (const auto& field : from) {
    const auto bytes = [](std::string_view text) {
      return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    };
    to.headers[bytes(field.name_string())] = bytes(field.value());
  }
  to.content_type = QByteArray::fromStdString(std::string(from[http::field::content_type]));
  if (IsZipped(from)) {
    if (const int status = Inflate(to.body); status != 0) return status;
  }
  if (to.content_type.toLower().startsWith("multipart/form-data")) {
    if (const int status = ReadForm(to.content_type, to.body, to.parameters); status != 0) {
      return status;
    }
    to.body = {};
  }
  return to;
}

}  // namespace

class HttpFront::Listener {
 public:
  Listener(GameServer& server, int port) : server_(server) {
    const tcp::endpoint endpoint(asio::ip::make_address(kLoopback), static_cast<uint16_t>(port));
    error_code error;
    acceptor_.open(endpoint.protocol(), error);
    // Without SO_REUSEPORT, so that two servers cannot share a port without noticing.
    if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor_.bind(endpoint, error);
    if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    port_ = acceptor_.local_endpoint().port();
  }

  ~Listener();

  int Port() const { return port_; }

  void Start() {
    Accept();
    thread_ = std::thread([this] { io_.run(); });
  }

 private:
  class Connection;

  void Accept();
  /// Gives up the connections that keep nobody waiting, while there are too many.
  void Shed();
  /// A request was answered: the held polls look whether it left them a message.
  void NoteAnswered();
  /// Soon returns to the system what the allocator holds free.
  void Trim() {
    if (trim_armed_ || stopping_) return;
    trim_armed_ = true;
    trim_timer_.expires_after(kTrimDelay);
    trim_timer_.async_wait([this](error_code cancelled) {
      trim_armed_ = false;
      if (!cancelled && !stopping_) asio::post(workers_, [] { malloc_trim(0); });
    });
  }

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
  asio::thread_pool workers_{kWorkers};
  asio::thread_pool heavy_workers_{kHeavyWorkers};
  std::thread thread_;
};

/// One connection, from its first byte to its close. It lives for as long as an operation on it
/// is under way, and is only touched on the I/O thread.
class HttpFront::Listener::Connection : public std::enable_shared_from_this<Connection> {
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

  Connection(Listener& front, tcp::socket socket) : front_(front), socket_(std::move(socket)) {
    front_.connections_.insert(this);
  }
  ~Connection() {
    front_.connections_.erase(this);
    front_.held_.erase(this);
    if (heavy_) front_.Trim();
  }

  void Start() { Await(Phase::kFirstWait, kFirstRequestTime); }

  void Close() {
    error_code ignored;
    socket_.close(ignored);
    timer_.cancel();
    poll_timer_.cancel();
    Release();
  }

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

  void Enter(Phase phase, std::optional<Clock::duration> patience) {
    phase_ = phase;
    since_ = Clock::now();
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

  /// For the first byte of the next request.
  void Await(Phase phase, Clock::duration patience) {
    Enter(phase, patience);
    // Pipelined, it may have come with the last one.
    if (buffer_.size() > 0) return ReadHead();
    buffer_.shrink_to_fit();
    socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code error) {
      if (error || !self->socket_.is_open()) return self->Close();
      self->ReadHead();
    });
  }

  void ReadHead() {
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

  /// Reads the head a small piece at a time, so as to refuse it as soon as it has too many fields,
  /// which the parser would otherwise take all at once.
  void ReadMoreHead() {
    if (head_bytes_ == 0) DropEmptyLines();
    error_code error;
    const size_t used = parser_->put(buffer_.data(), error);
    if (IsFolded({static_cast<const char*>(buffer_.data().data()), used})) return Refuse(400);
    buffer_.consume(used);
    head_bytes_ += used;
    // Also when the head is never finished.
    if (head_bytes_ + buffer_.size() >= kLargeHead) heavy_ = true;
    if (HasTooManyFields()) return Refuse(431);
    if (error != http::error::need_more) return ReadBody(error);
    const size_t room = std::min(kHeadPiece, buffer_.max_size() - buffer_.size());
    if (room == 0) return ReadBody(http::error::buffer_overflow);
    socket_.async_read_some(buffer_.prepare(room),
                            [self = shared_from_this()](error_code error, size_t size) {
                              if (error || !self->socket_.is_open()) return self->Close();
                              self->buffer_.commit(size);
                              self->ReadMoreHead();
                            });
  }

  /// A client may end a request with an empty line that it does not count in its body, and the next
  /// request then begins with it.
  void DropEmptyLines() {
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

  /// Whether the bytes of the head continue a line on the next, which some readers take as one
  /// field and others as two. The parser reads each byte once, so the last one is kept.
  bool IsFolded(std::string_view head) {
    if (head.empty()) return false;
    const bool folded =
        std::ranges::any_of(std::views::iota(size_t{0}, head.size()), [&](size_t i) {
          const char before = i == 0 ? last_head_byte_ : head[i - 1];
          return before == '\n' && (head[i] == ' ' || head[i] == '\t');
        });
    last_head_byte_ = head.back();
    return folded;
  }

  /// Counts no further than the limit, since it is asked after every piece.
  bool HasTooManyFields() const {
    size_t count = 0;
    const auto& head = parser_->get();
    for (auto field = head.begin(); field != head.end(); ++field) {
      if (++count > kMostFields) return true;
    }
    return false;
  }

  void ReadBody(const error_code& error) {
    if (!socket_.is_open()) return;
    // Closed between two requests, or in the middle of one.
    if (error == http::error::end_of_stream || error == http::error::partial_message) {
      return Close();
    }
    if (error) return Refuse(StatusOf(error, false));
    const auto& head = parser_->get();
    if (const int status = Check(head, front_.port_); status != 0) return Refuse(status);
    head_fields_ = std::distance(head.begin(), head.end());
    heavy_ = heavy_ || parser_->chunked() || parser_->content_length().value_or(0) >= kLargeRequest;
    // Or else the buffer, which was let go between requests, would take the body in small reads.
    const size_t body = parser_->chunked() ? kLargestHead : parser_->content_length().value_or(0);
    buffer_.reserve(std::min(buffer_.size() + body, kLargestHead));
    const auto read = [self = shared_from_this()] {
      if (self->parser_->chunked()) return self->ReadMoreChunks();
      http::async_read(self->socket_, self->buffer_, *self->parser_,
                       [self](error_code error, size_t) { self->Answer(error); });
    };
    if (!iequals(head[http::field::expect], "100-continue")) return read();
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    asio::async_write(socket_, asio::buffer(kContinue),
                      [self = shared_from_this(), read](error_code error, size_t) {
                        if (error || !self->socket_.is_open()) return self->Close();
                        read();
                      });
  }

  /// Reads a chunked body one part at a time, so that when the parser comes to the last chunk, the
  /// buffer begins with it and its trailer can be checked as the head was, before the parser takes
  /// the trailer's fields.
  void ReadMoreChunks() {
    error_code error;
    for (;;) {
      const size_t used = parser_->put(buffer_.data(), error);
      buffer_.consume(used);
      if (trailer_status_ != 0) return Refuse(trailer_status_);
      if (error || used == 0 || parser_->is_done()) break;
    }
    if (parser_->is_done()) return Answer({});
    if (error && error != http::error::need_more) return Answer(error);
    const size_t room = std::min(kInflatePiece, buffer_.max_size() - buffer_.size());
    if (room == 0) return Answer(http::error::buffer_overflow);
    socket_.async_read_some(buffer_.prepare(room),
                            [self = shared_from_this()](error_code error, size_t size) {
                              if (error || !self->socket_.is_open()) return self->Close();
                              self->buffer_.commit(size);
                              self->ReadMoreChunks();
                            });
  }

  void Answer(const error_code& error) {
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
    const bool heavy =
        static_cast<size_t>(message.body().size()) >= kHeavyBody || IsZipped(message);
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

  /// On a worker. A connection ends on the I/O thread, so the worker keeps no hold of it.
  static void Translated(std::shared_ptr<Connection> self, std::variant<Request, int> translated,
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

  void Answered(Request request, Reply reply, int64_t seen) {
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

  /// Lets a held poll go as soon as its client does.
  void WatchHangUp() {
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

  /// Waits until a request was answered, or a moment has passed, then looks again.
  void Step() {
    const auto now = Clock::now();
    if (front_.answered_ != held_->seen || now >= held_->deadline) return Look();
    waiting_ = true;
    poll_timer_.expires_after(std::min<Clock::duration>(kPollStep, held_->deadline - now));
    poll_timer_.async_wait([self = shared_from_this(), token = ++poll_token_](error_code) {
      // Woken or run out, both look again.
      if (token == self->poll_token_ && self->socket_.is_open() && self->held_) self->Look();
    });
  }

  void Look() {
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

  void Looked(bool news, int64_t changes, Reply reply) {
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

  /// Ends holding a poll.
  void Release() {
    if (!held_) return;
    front_.held_.erase(this);
    held_.reset();
    waiting_ = false;
  }

  void Write(Reply reply) {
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

  void Written(const error_code& error) {
    if (error || !socket_.is_open()) return Close();
    response_.reset();
    reply_ = {};
    if (std::exchange(heavy_, false)) front_.Trim();
    if (!keep_alive_) return Linger();
    Await(Phase::kIdle, kIdleTime);
  }

  void Refuse(int status) {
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

  /// Reads and drops what the client still sends, for a little while, then closes.
  void Linger() {
    Enter(Phase::kLingering, kLingerTime);
    error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    buffer_.clear();
    buffer_.shrink_to_fit();
    Drop();
  }

  void Drop() {
    socket_.async_read_some(asio::buffer(front_.dropped_),
                            [self = shared_from_this()](error_code error, size_t) {
                              if (error || !self->socket_.is_open()) return self->Close();
                              self->Drop();
                            });
  }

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
  char last_head_byte_ = 0;
  /// How many fields the request's head has, before any of its trailer.
  std::ptrdiff_t head_fields_ = 0;
  /// Not 0 once the trailer of a chunked body was found to break the head's limits.
  int trailer_status_ = 0;
  /// The parser holds it by reference.
  std::function<void(uint64_t, std::string_view, error_code&)> on_chunk_ =
      [this](uint64_t size, std::string_view, error_code& error) {
        if (size != 0) return;
        trailer_status_ =
            CheckTrailer({static_cast<const char*>(buffer_.data().data()), buffer_.size()});
        if (trailer_status_ != 0) error = http::error::bad_field;
      };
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

HttpFront::Listener::~Listener() {
  if (!thread_.joinable()) return;
  std::promise<void> closed;
  asio::post(io_, [this, &closed] {
    stopping_ = true;
    error_code ignored;
    acceptor_.close(ignored);
    accept_timer_.cancel();
    crowd_timer_.cancel();
    trim_timer_.cancel();
    for (Connection* connection : connections_) connection->Close();
    closed.set_value();
  });
  closed.get_future().wait();
  for (asio::thread_pool* pool : {&workers_, &heavy_workers_}) {
    pool->stop();
    pool->join();
  }
  io_.stop();
  thread_.join();
}

void HttpFront::Listener::Accept() {
  acceptor_.async_accept([this](error_code error, tcp::socket socket) {
    if (stopping_) return;
    if (error) {
      // Out of descriptors, most likely: give the crowd a moment to thin out.
      Shed();
      accept_timer_.expires_after(kCrowdedStep);
      accept_timer_.async_wait([this](error_code cancelled) {
        if (!cancelled && !stopping_) Accept();
      });
      return;
    }
    socket.set_option(tcp::no_delay(true), error);
    std::make_shared<Connection>(*this, std::move(socket))->Start();
    Shed();
    Accept();
  });
}

void HttpFront::Listener::Shed() {
  if (connections_.size() <= kCrowded) return;
  const auto now = Clock::now();
  for (Connection* connection : connections_) {
    if (connection->MayGo(now)) connection->Close();
  }
  if (std::exchange(crowd_armed_, true)) return;
  crowd_timer_.expires_after(kCrowdedStep);
  crowd_timer_.async_wait([this](error_code cancelled) {
    crowd_armed_ = false;
    if (!cancelled && !stopping_) Shed();
  });
}

void HttpFront::Listener::NoteAnswered() {
  ++answered_;
  for (Connection* connection : held_) connection->Wake();
}

HttpFront::HttpFront(GameServer& server, int port)
    : listener_(std::make_unique<Listener>(server, port)) {
  url_ = QString("http://%1:%2").arg(kLoopback).arg(listener_->Port());
  server.SetBaseUrl(url_);
  listener_->Start();
}

HttpFront::~HttpFront() = default;

}  // namespace tavlin::server
