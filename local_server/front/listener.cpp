#include "local_server/front/listener.h"

#include <boost/asio/post.hpp>
#include <malloc.h>

#include <future>
#include <stdexcept>
#include <string>

#include "local_server/front/connection.h"

namespace tavlin::server::front {
namespace {

using namespace std::chrono_literals;

// How often a crowded server looks again for connections to give up.
constexpr auto kCrowdedStep = 50ms;
// The threads that ask the game server, so that the one that reads and writes never waits for it.
constexpr int kWorkers = 4;
// A body that takes a while to unzip or to read as a form goes to threads of its own, so that no
// number of them holds up the requests of other players.
constexpr int kHeavyWorkers = 2;
constexpr auto kTrimDelay = 200ms;

}  // namespace

Listener::Listener(GameServer& server, int port)
    : server_(server), workers_(kWorkers), heavy_workers_(kHeavyWorkers) {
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

Listener::~Listener() {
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

void Listener::Start() {
  Accept();
  thread_ = std::thread([this] { io_.run(); });
}

void Listener::Accept() {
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

void Listener::Shed() {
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

void Listener::NoteAnswered() {
  ++answered_;
  for (Connection* connection : held_) connection->Wake();
}

void Listener::Trim() {
  if (trim_armed_ || stopping_) return;
  trim_armed_ = true;
  trim_timer_.expires_after(kTrimDelay);
  trim_timer_.async_wait([this](error_code cancelled) {
    trim_armed_ = false;
    if (!cancelled && !stopping_) asio::post(workers_, [] { malloc_trim(0); });
  });
}

}  // namespace tavlin::server::front
