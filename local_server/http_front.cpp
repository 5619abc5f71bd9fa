#include "local_server/http_front.h"

#include <httplib.h>
#include <poll.h>

#include <condition_variable>
#include <set>
#include <stdexcept>
#include <thread>

#include "local_server/game_server.h"

namespace tavlin::server {
namespace {

using namespace std::chrono_literals;

constexpr char kLoopback[] = "127.0.0.1";
constexpr size_t kMostConnections = 32;
constexpr size_t kLargestBody = 4 << 20;
constexpr std::chrono::milliseconds kIdleTime = 20s;
constexpr auto kLongestPoll = 25s;
// Some messages come of the clock and of no request, so a held poll also looks by itself.
constexpr auto kPollStep = 500ms;

Request Translate(const httplib::Request& from) {
  const auto bytes = &QByteArray::fromStdString;
  const auto text = &QString::fromStdString;
  Request to{.method = bytes(from.method), .path = text(from.path), .body = bytes(from.body)};
  for (const auto& [name, value] : from.params) to.parameters[text(name)] = bytes(value);
  for (const auto& [name, part] : from.files) to.parameters[text(name)] = bytes(part.content);
  for (const auto& [name, value] : from.headers) to.headers[bytes(name)] = bytes(value);
  return to;
}

}  // namespace

class HttpFront::Listener : private httplib::Server {
 public:
  explicit Listener(GameServer& server) : server_(server) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
      const Reply reply = Answer(Translate(request));
      response.status = reply.status;
      response.set_content(reply.body.toStdString(), reply.content_type.constData());
    };
    // Whatever found no handler would get 404, and a dot matches no line break. The server
    // refuses the methods that it does not answer, in a reply that the client can read.
    constexpr char kAnyPath[] = R"([\s\S]*)";
    Get(kAnyPath, handler);
    Post(kAnyPath, handler);
    Put(kAnyPath, handler);
    Patch(kAnyPath, handler);
    Delete(kAnyPath, handler);
    Options(kAnyPath, handler);
    new_task_queue = [] { return new httplib::ThreadPool(kMostConnections); };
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
      for (const socket_t socket : connections_) shutdown(socket, SHUT_RDWR);
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  /// Returns the port, or -1 when it cannot be had.
  int Bind(int port) {
    if (port == 0) return bind_to_any_port(kLoopback);
    return bind_to_port(kLoopback, port) ? port : -1;
  }

  void Start() {
    // The library's backlog of 5 would make a burst of picture requests wait for a second.
    ::listen(svr_sock_, SOMAXCONN);
    thread_ = std::thread([this] { listen_after_bind(); });
    // Until then stop() would do nothing.
    while (!is_running()) std::this_thread::yield();
  }

 private:
  Reply Answer(const Request& request) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestPoll;
    for (;;) {
      const int64_t seen = answered_;
      const Reply reply = server_.Handle(request);
      std::unique_lock lock(mutex_);
      if (!reply.nothing_yet) {
        ++answered_;
        changed_.notify_all();
        return reply;
      }
      changed_.wait_for(lock, kPollStep, [&] { return stopping_ || answered_ != seen; });
      if (stopping_ || std::chrono::steady_clock::now() >= deadline) return reply;
    }
  }

  /// Replaces the library's loop over a kept connection, which nothing can interrupt.
  bool process_and_close_socket(socket_t socket) override {
    std::unique_lock lock(mutex_);
    if (!stopping_) {
      connections_.insert(socket);
      lock.unlock();
      while (ServeNextRequest(socket)) continue;
      lock.lock();
      connections_.erase(socket);
    }
    return close(socket) == 0;
  }

  bool ServeNextRequest(socket_t socket) {
    pollfd readable{socket, POLLIN, 0};
    if (poll(&readable, 1, kIdleTime.count()) <= 0) return false;
    bool closed = false;
    const bool served = httplib::detail::process_client_socket(
        socket, read_timeout_sec_, 0, write_timeout_sec_, 0,
        [&](httplib::Stream& stream) { return process_request(stream, false, closed, nullptr); });
    return served && !closed;
  }

  GameServer& server_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<socket_t> connections_;
  std::atomic<int64_t> answered_ = 0;
  bool stopping_ = false;
  std::thread thread_;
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
