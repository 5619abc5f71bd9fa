#include "local_server/front/front_fixture.h"

#include <arpa/inet.h>
#include <poll.h>

namespace tavlin::test {

using namespace std::chrono_literals;

std::string Gzip(const std::string& bytes) {
  std::string zipped;
  httplib::detail::gzip_compressor().compress(bytes.data(), bytes.size(), true,
                                              [&](const char* data, size_t size) {
                                                zipped.append(data, size);
                                                return true;
                                              });
  return zipped;
}

Raw::Raw(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
}

Raw::~Raw() { close(socket_); }

bool Raw::Send(std::string_view bytes) {
  return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
         static_cast<ssize_t>(bytes.size());
}

void Raw::EndSending() { shutdown(socket_, SHUT_WR); }

bool Raw::HasAnswer() {
  pollfd readable{socket_, POLLIN, 0};
  return poll(&readable, 1, 0) > 0;
}

std::optional<std::string> Raw::Reply(Clock::time_point deadline, bool to_head) {
  for (;;) {
    if (const size_t head = buffer_.find("\r\n\r\n"); head != std::string::npos) {
      const size_t length_at = buffer_.find("Content-Length: ");
      const size_t length =
          length_at < head && !to_head ? std::stoul(buffer_.substr(length_at + 16)) : 0;
      if (buffer_.size() >= head + 4 + length) {
        std::string reply = buffer_.substr(0, head + 4 + length);
        buffer_.erase(0, reply.size());
        return reply;
      }
    }
    if (Fill(deadline) <= 0) return std::nullopt;
  }
}

std::pair<std::string, bool> Raw::Receive(Clock::time_point deadline) {
  for (;;) {
    if (const ssize_t size = Fill(deadline); size <= 0) {
      return {std::exchange(buffer_, {}), size == 0};
    }
  }
}

ssize_t Raw::Fill(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  pollfd readable{socket_, POLLIN, 0};
  if (poll(&readable, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) <= 0) return -1;
  char buffer[4096];
  const ssize_t size = recv(socket_, buffer, sizeof buffer, 0);
  if (size > 0) buffer_.append(buffer, size);
  return std::max<ssize_t>(size, 0);
}

Trickle::Trickle(const Crowd& crowd)
    : thread_([&crowd, this] {
        std::unique_lock lock(mutex_);
        while (!stopped_.wait_for(lock, 1s, [this] { return done_; })) {
          for (const auto& raw : crowd) raw->Send("X-Slow: 1\r\n");
        }
      }) {}

Trickle::~Trickle() {
  {
    const std::scoped_lock lock(mutex_);
    done_ = true;
  }
  stopped_.notify_one();
  thread_.join();
}

Crowd Front::Gather(int count, std::string_view opening) const {
  Crowd crowd;
  for (int i = 0; i < count; ++i) {
    crowd.push_back(std::make_unique<Raw>(port_));
    crowd.back()->Send(opening);
  }
  return crowd;
}

bool Front::NormalRequestIsAnswered() const {
  httplib::Client client(url_);
  client.set_read_timeout(3s);
  const auto reply = client.Get("/rest/settings/global");
  return reply && reply->status == 200;
}

std::future<httplib::Result> Front::Poll(const Account& who) {
  return std::async(std::launch::async, [url = url_, token = who.publicId.toStdString()] {
    return httplib::Client(url).Get("/push/poll?after=0&token=" + token);
  });
}

}  // namespace tavlin::test
