/*
 * Holds one request inside the game server and checks that others, whose answer follows from the
 * request alone, are still answered meanwhile. The injected clock does the holding: it blocks on a
 * condition variable until the test releases it. The main thread waits until the clock is held,
 * sends the other requests from threads of their own, and waits at most five seconds for each
 * reply.
 */
#include "local_server/game_server.h"

#include <QScopeGuard>

#include <condition_variable>
#include <future>
#include <mutex>

#include "local_server/server_fixture.h"

namespace tavlin::test {
namespace {

using namespace std::chrono_literals;

// What the request alone decides waits for no other: it is refused, or a picture that depends on
// nothing else is drawn, while another request holds the game server.
TEST(GameServer, AnswersWhatTheRequestAloneDecidesWhileAnotherIsAnswered) {
  std::mutex mutex;
  std::condition_variable changed;
  bool holding = false;
  bool released = false;
  std::atomic<bool> stall = false;
  server::GameServer server({.clock = [&]() -> int64_t {
    // The flag is set only after the server is built, so that its construction cannot block here.
    // The exchange lets a single call of the clock stall, and later ones pass.
    if (stall.exchange(false)) {
      std::unique_lock lock(mutex);
      holding = true;
      changed.notify_all();
      changed.wait(lock, [&] { return released; });
    }
    return 1'800'000'000'000;
  }});
  stall = true;
  auto held = std::async(std::launch::async,
                         [&] { return server.Handle({.path = "/rest/settings/global"}); });
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return holding; });
  }
  // 2 + 3 * 1'400'000 = 4'200'002 bytes, in 1'400'001 fields.
  QByteArray fields = "a=";
  for (int i = 0; i < 1'400'000; ++i) fields += "&a=";
  const std::pair<server::Request, int> kRequests[] = {
      {{.method = "POST",
        .path = "/rest/player/auth/google",
        .body = fields,
        .content_type = "application/x-www-form-urlencoded"},
       413},
      {{.method = "HEAD", .path = "/rest/shop/virtual/purchase", .query = "productId=coins.250"},
       405},
      {{.path = "/rest/player/auth/google"}, 405},
      {{.path = "/nowhere"}, 404},
      {{.path = "/pictures/skyline", .query = "city=Lisbon"}, 200},
      {{.method = "HEAD", .path = "/pictures/badge", .query = "city=Lisbon"}, 200},
      {{.path = "/pictures/badge", .query = "city=Atlantis"}, 404},
      {{.path = "/pictures/avatar", .query = "id=7"}, 200},
      {{.path = "/pictures/avatar", .query = "id=seven"}, 400},
  };
  // Declared before the guard and so destroyed after it: a future from std::async waits for its
  // task in its destructor, which must not come before the release.
  std::vector<std::future<server::Reply>> replies;
  // Also when a refusal waits, which would otherwise wait for ever.
  const auto release = qScopeGuard([&] {
    {
      const std::scoped_lock lock(mutex);
      released = true;
    }
    changed.notify_all();
  });
  for (const auto& [request, status] : kRequests) {
    replies.push_back(std::async(std::launch::async, [&] { return server.Handle(request); }));
  }
  for (size_t i = 0; i < replies.size(); ++i) {
    SCOPED_TRACE(kRequests[i].first.path.toStdString());
    ASSERT_EQ(replies[i].wait_for(5s), std::future_status::ready);
    EXPECT_EQ(replies[i].get().status, kRequests[i].second);
  }
}

}  // namespace
}  // namespace tavlin::test
