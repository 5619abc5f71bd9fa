#include "local_server/http_front.h"

#include <httplib.h>
#include <poll.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

#include "local_server/game_server.h"

namespace tavlin::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr char kLoopback[] = "127.0.0.1";
// Each connection holds a thread while it is read, so that a program on this machine could stall
// the server by opening as many as there are; the limits below keep each one short.
constexpr size_t kThreads = 128;
// Past this many connections, those whose threads wait on their clients give them up: a kept one
// that is idle at once, and any other once it has kept its thread waiting for a moment.
constexpr size_t kCrowded = kThreads * 3 / 4;
constexpr auto kCrowdedPatience = 250ms;
// How often a crowded server looks again for threads to free.
constexpr auto kCrowdedStep = 50ms;
constexpr size_t kLargestBody = 4 << 20;
// The request line and the headers; the body's framing may add as much again as the body.
constexpr size_t kLargestHead = 64 << 10;
constexpr size_t kLargestFraming = kLargestBody;
// For a new connection to send its first request; a client sends it as soon as it connects.
constexpr std::chrono::milliseconds kFirstRequestTime = 2s;
// For a kept connection to send its next one.
constexpr std::chrono::milliseconds kIdleTime = 20s;
// From a request's first byte to its last. A client on this machine takes milliseconds.
constexpr auto kLongestRequest = 5s;
// After a refusal, what the client is still sending is read and dropped for this long, so that
// closing in its face does not reset the connection before it has read the reply.
constexpr auto kLingerTime = 1s;
constexpr auto kLongestPoll = 25s;
// Polls held at once. Past them a poll is answered at once without messages, and the client asks
// again a moment later.
constexpr int kHeldPolls = kThreads / 4;
// Some messages come of the clock and of no request, so a held poll also looks by itself
// whether a game has fallen due.
constexpr auto kPollStep = 500ms;

/// A request's body, as far as it was read.
struct Body {
  std::string bytes;
  httplib::MultipartFormDataItems parts;
  size_t size = 0;

  bool TooLarge() const { return size > kLargestBody; }
  /// False once the body passes the limit.
  bool Count(size_t more) {
    size += more;
    return !TooLarge();
  }
};

Request Translate(const httplib::Request& from, const Body& body) {
  const auto bytes = &QByteArray::fromStdString;
  const auto text = &QString::fromStdString;
  Request to{.method = bytes(from.method), .path = text(from.path), .body = bytes(body.bytes)};
  httplib::Params parameters = from.params;
  if (from.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    httplib::detail::parse_query_text(body.bytes, parameters);
  }
  for (const auto& [name, value] : parameters) to.parameters[text(name)] = bytes(value);
  for (const auto& part : body.parts) to.parameters[text(part.name)] = bytes(part.content);
  for (const auto& [name, value] : from.headers) to.headers[bytes(name)] = bytes(value);
  return to;
}

bool IsLoopbackName(std::string host, int port) {
  std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
  if (const std::string suffix = ":" + std::to_string(port); host.ends_with(suffix)) {
    host.resize(host.size() - suffix.size());
  }
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

/// A connection's stream as one request sees it: it ends when the request has taken too long, or
/// when its head, or the body's framing, has grown too large.
class RequestStream final : public httplib::Stream {
 public:
  explicit RequestStream(httplib::Stream& stream)
      : stream_(stream), deadline_(Clock::now() + kLongestRequest) {}

  /// The handler has begun to read the body, which counts its own bytes.
  void AllowBody() { left_ = kLargestHead + kLargestBody + kLargestFraming; }
  bool WentTooFar() const { return left_ == 0; }
  /// The connection closes after the reply.
  void Refuse() { refused_ = true; }
  bool Refused() const { return refused_; }

  bool is_readable() const override { return stream_.is_readable(); }
  bool is_writable() const override { return stream_.is_writable(); }
  ssize_t read(char* ptr, size_t size) override {
    // The library answers a request that it could not read, and would then read on.
    if (left_ == 0 || Clock::now() > deadline_) {
      refused_ = true;
      return -1;
    }
    const ssize_t read = stream_.read(ptr, std::min(size, left_));
    if (read > 0) left_ -= static_cast<size_t>(read);
    return read;
  }
  ssize_t write(const char* ptr, size_t size) override { return stream_.write(ptr, size); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    stream_.get_remote_ip_and_port(ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    stream_.get_local_ip_and_port(ip, port);
  }
  socket_t socket() const override { return stream_.socket(); }

 private:
  httplib::Stream& stream_;
  const Clock::time_point deadline_;
  size_t left_ = kLargestHead;
  bool refused_ = false;
};

/// The request that this thread is reading or answering.
thread_local RequestStream* current_request = nullptr;

void Refuse(httplib::Response& response, int status) {
  response.status = status;
  response.set_header("Connection", "close");
  current_request->Refuse();
}

/// Reads the body through `read`, which gives up once the receiver refuses a part.
bool ReadBody(const httplib::Request& request, const httplib::ContentReader& read, Body& body) {
  current_request->AllowBody();
  if (!request.is_multipart_form_data()) {
    return read([&](const char* data, size_t size) {
      if (!body.Count(size)) return false;
      body.bytes.append(data, size);
      return true;
    });
  }
  return read(
      [&](const httplib::MultipartFormData& part) {
        body.parts.push_back(part);
        return body.Count(part.name.size() + part.filename.size() + part.content_type.size());
      },
      [&](const char* data, size_t size) {
        if (!body.Count(size)) return false;
        body.parts.back().content.append(data, size);
        return true;
      });
}

/// Drops what the client still sends after a refusal, for a little while.
void Linger(socket_t socket) {
  shutdown(socket, SHUT_WR);
  const auto until = Clock::now() + kLingerTime;
  char dropped[16 << 10];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    pollfd readable{socket, POLLIN, 0};
    if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) return;
    if (recv(socket, dropped, sizeof dropped, 0) <= 0) return;
  }
}

}  // namespace

class HttpFront::Listener : private httplib::Server {
 public:
  explicit Listener(GameServer& server) : server_(server) {
    const auto reply_to = [this](const httplib::Request& request, const Body& body,
                                 httplib::Response& response) {
      Enter(current_request->socket(), Phase::kAnswering);
      const Reply reply = Answer(Translate(request, body));
      response.status = reply.status;
      response.set_content(reply.body.toStdString(), reply.content_type.constData());
      Enter(current_request->socket(), Phase::kTalking);
    };
    const auto handler = [reply_to](const httplib::Request& request, httplib::Response& response) {
      reply_to(request, {}, response);
    };
    // The library would hold a chunked body, or one without a length, whole.
    const auto reading_handler = [reply_to](const httplib::Request& request,
                                            httplib::Response& response,
                                            const httplib::ContentReader& read) {
      Body body;
      if (ReadBody(request, read, body)) return reply_to(request, body, response);
      const bool too_large =
          body.TooLarge() || response.status == 413 || current_request->WentTooFar();
      Refuse(response, too_large ? 413 : 400);
    };
    // Whatever found no handler would get 404, and a dot matches no line break. The server
    // refuses the methods that it does not answer, in a reply that the client can read.
    constexpr char kAnyPath[] = R"([\s\S]*)";
    Get(kAnyPath, handler);
    Post(kAnyPath, reading_handler);
    Put(kAnyPath, reading_handler);
    Patch(kAnyPath, reading_handler);
    // Without a length, a DELETE is taken to have no body.
    Delete(kAnyPath, handler);
    Delete(kAnyPath, reading_handler);
    Options(kAnyPath, handler);
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      // A web page can give its own name an address of this machine, and the browser then sends
      // that name.
      if (request.get_header_value_count("Host") != 1 || request.get_header_value("Host").empty()) {
        Refuse(response, 400);
      } else if (!IsLoopbackName(request.get_header_value("Host"), port_)) {
        Refuse(response, 421);
      } else if (!kAnswered.contains(request.method)) {
        // Before the library reads a body that no handler would take.
        Refuse(response, 404);
      } else {
        return HandlerResponse::Unhandled;
      }
      return HandlerResponse::Handled;
    });
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    set_payload_max_length(kLargestBody);
    set_tcp_nodelay(true);
    // The default, SO_REUSEPORT, would let two servers share a port without noticing.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
  }

  ~Listener() override {
    stop();
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
      for (const auto& [socket, connection] : connections_) shutdown(socket, SHUT_RDWR);
    }
    changed_.notify_all();
    crowded_.notify_all();
    if (thread_.joinable()) thread_.join();
    if (shedder_.joinable()) shedder_.join();
  }

  /// Returns the port, or -1 when it cannot be had.
  int Bind(int port) {
    port_ = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
    return port_;
  }

  void Start() {
    // The library's backlog of 5 would make a burst of picture requests wait for a second.
    ::listen(svr_sock_, SOMAXCONN);
    thread_ = std::thread([this] { listen_after_bind(); });
    shedder_ = std::thread([this] { Shed(); });
    // Until then stop() would do nothing.
    while (!is_running()) std::this_thread::yield();
  }

 private:
  /// What a connection's thread is doing.
  enum class Phase {
    kFirstWait,
    /// For the next request on a kept connection.
    kIdle,
    /// Reading a request, or writing its reply.
    kTalking,
    /// In the game server, or holding a poll.
    kAnswering,
  };
  struct Connection {
    Phase phase = Phase::kFirstWait;
    Clock::time_point since = Clock::now();
  };

  void Enter(socket_t socket, Phase phase) {
    const std::scoped_lock lock(mutex_);
    connections_[socket] = {.phase = phase};
  }

  Reply Answer(const Request& request) {
    int64_t seen = answered_;
    // The first step looks again, for what happened while the poll was being answered.
    int64_t changes = -1;
    Reply reply = server_.Handle(request);
    if (reply.nothing_yet) {
      std::unique_lock lock(mutex_);
      if (held_polls_ == kHeldPolls) return reply;
      ++held_polls_;
      for (const auto deadline = Clock::now() + kLongestPoll; reply.nothing_yet;) {
        changed_.wait_for(lock, kPollStep, [&] { return stopping_ || answered_ != seen; });
        if (stopping_ || Clock::now() >= deadline) break;
        seen = answered_;
        // Unless something happened since, there is nothing new to look for.
        if (!server_.HasNewsSince(changes)) continue;
        lock.unlock();
        reply = server_.Handle(request);
        lock.lock();
      }
      --held_polls_;
    }
    if (!reply.nothing_yet) {
      {
        const std::scoped_lock lock(mutex_);
        ++answered_;
      }
      changed_.notify_all();
    }
    return reply;
  }

  /// Frees the threads that wait on their clients while the pool is crowded.
  void Shed() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (connections_.size() <= kCrowded) {
        crowded_.wait(lock);
        continue;
      }
      const auto now = Clock::now();
      for (const auto& [socket, connection] : connections_) {
        if (connection.phase == Phase::kIdle ||
            (connection.phase != Phase::kAnswering && now - connection.since > kCrowdedPatience)) {
          // The thread's wait ends at once, and the connection with it.
          shutdown(socket, SHUT_RDWR);
        }
      }
      crowded_.wait_for(lock, kCrowdedStep);
    }
  }

  /// Replaces the library's loop over a kept connection, which nothing can interrupt.
  bool process_and_close_socket(socket_t socket) override {
    std::unique_lock lock(mutex_);
    if (!stopping_) {
      connections_[socket] = {};
      if (connections_.size() == kCrowded + 1) crowded_.notify_one();
      lock.unlock();
      for (bool first = true; ServeNextRequest(socket, first); first = false) {
      }
      lock.lock();
      connections_.erase(socket);
    }
    return close(socket) == 0;
  }

  bool ServeNextRequest(socket_t socket, bool first) {
    if (!first) Enter(socket, Phase::kIdle);
    pollfd readable{socket, POLLIN, 0};
    const auto wait = first ? kFirstRequestTime : kIdleTime;
    if (poll(&readable, 1, static_cast<int>(wait.count())) <= 0) return false;
    Enter(socket, Phase::kTalking);
    bool closed = false;
    bool refused = false;
    const bool served = httplib::detail::process_client_socket(
        socket, read_timeout_sec_, 0, write_timeout_sec_, 0, [&](httplib::Stream& stream) {
          RequestStream request(stream);
          current_request = &request;
          const bool processed = process_request(request, false, closed, nullptr);
          current_request = nullptr;
          refused = request.Refused();
          return processed;
        });
    if (refused) Linger(socket);
    return served && !closed && !refused;
  }

  static inline const std::set<std::string> kAnswered{"GET",   "HEAD",   "POST",   "PUT",
                                                      "PATCH", "DELETE", "OPTIONS"};

  GameServer& server_;
  int port_ = -1;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::condition_variable crowded_;
  std::map<socket_t, Connection> connections_;
  std::atomic<int64_t> answered_ = 0;
  int held_polls_ = 0;
  bool stopping_ = false;
  std::thread thread_;
  std::thread shedder_;
};

HttpFront::HttpFront(GameServer& server, int port) : listener_(std::make_unique<Listener>(server)) {
  const int bound = listener_->Bind(port);
  if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
  url_ = QString("http://%1:%2").arg(kLoopback).arg(bound);
  server.SetBaseUrl(url_);
  listener_->Start();
}

HttpFront::~HttpFront() = default;

}  // namespace tavlin::server
