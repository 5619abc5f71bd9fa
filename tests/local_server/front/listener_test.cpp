#include <atomic>
#include <fstream>

#include "local_server/front/front_fixture.h"

namespace tavlin::test {
namespace {

using namespace std::chrono_literals;

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TAVLIN_SANITIZED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(TAVLIN_SANITIZED)
// Their allocators keep what was freed for a while, to catch its use.
constexpr bool kPlainAllocator = false;
#else
constexpr bool kPlainAllocator = true;
#endif

int64_t ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0;
  int64_t resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE) >> 20;
}

// After each burst of requests, refused, read or given up by their clients, the server soon holds
// about what it held before.
TEST_F(Front, GivesBackWhatABurstTook) {
  constexpr int kBurst = 128;
  const std::string size_line =
      "POST /rest/settings/global HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "Transfer-Encoding: chunked\r\n\r\n" +
      std::string(9 << 20, 'a');
  const std::string body(4'000'000, 'a');
  const std::string full_body = Head("POST /rest/settings/global",
                                     "Content-Type: application/octet-stream\r\n"
                                     "Content-Length: " +
                                         std::to_string(body.size()) + "\r\n") +
                                body;
  // Within the limit of a head, but each field is held on its own.
  std::string fields = "GET /rest/settings/global HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  while (fields.size() < (63 << 10)) fields += "a:\r\n";
  struct Burst {
    const char* name;
    const std::string* request;
    bool answered;
    // Whether the client hangs up once it has sent it, or waits until the server gives up on it.
    bool hang_up;
  };
  const Burst kBursts[] = {{"chunk-size lines", &size_line, true, true},
                           {"large bodies", &full_body, true, true},
                           {"unfinished heads of many fields", &fields, true, false}};
  ASSERT_TRUE(NormalRequestIsAnswered());
  const int64_t before = ResidentMb();
  for (const auto& [name, request, answered, hang_up] : kBursts) {
    SCOPED_TRACE(name);
    std::vector<std::thread> senders;
    std::atomic<int> replies = 0;
    std::atomic<int> closed = 0;
    for (int i = 0; i < kBurst; ++i) {
      senders.emplace_back([&] {
        Raw raw(port_);
        raw.Send(*request);
        if (hang_up) raw.EndSending();
        const auto [received, ended] = raw.Receive();
        replies += received.starts_with("HTTP/1.1 ");
        closed += ended;
      });
    }
    for (std::thread& sender : senders) sender.join();
    EXPECT_EQ(replies, answered ? kBurst : 0);
    EXPECT_EQ(closed, kBurst);
    if (!kPlainAllocator) continue;
    int64_t after = ResidentMb();
    for (const auto until = Clock::now() + 5s; after > before + 100 && Clock::now() < until;) {
      std::this_thread::sleep_for(100ms);
      after = ResidentMb();
    }
    EXPECT_LE(after, before + 100) << "resident before: " << before << " MB";
  }
  if (!kPlainAllocator) GTEST_SKIP() << "the allocator keeps what was freed";
}

// Connections that say nothing, or a header line a second, hold up nobody and are let go.
TEST_F(Front, AnswersBesideIdleAndTricklingConnections) {
  const Crowd idle = Gather(32);
  const Crowd trickling = Gather(32, "GET /rest/settings/global HTTP/1.1\r\n");
  const Trickle trickle(trickling);

  EXPECT_TRUE(NormalRequestIsAnswered());
  // Within seconds of their first byte, or of connecting, and before a kept connection's idle
  // time would have run out.
  const auto deadline = Clock::now() + 12s;
  for (const auto& raw : idle) EXPECT_TRUE(raw->Receive(deadline).second);
  for (const auto& raw : trickling) EXPECT_TRUE(raw->Receive(deadline).second);
}

// A crowd of connections that were answered and sit idle, or that trickle, holds up no normal
// request.
TEST_F(Front, AnswersBesideACrowd) {
  constexpr int kCrowdSize = 160;
  {
    SCOPED_TRACE("kept and idle");
    const Crowd kept = Gather(kCrowdSize, Head("GET /rest/settings/global"));
    const auto deadline = Clock::now() + 5s;
    for (const auto& raw : kept) {
      EXPECT_THAT(raw->Reply(deadline), testing::Optional(testing::StartsWith("HTTP/1.1 200 ")));
    }
    EXPECT_TRUE(NormalRequestIsAnswered());
    // Past a crowd of them, idle kept connections give way.
    int closed = 0;
    for (const auto until = Clock::now() + 2s; const auto& raw : kept) {
      closed += raw->Receive(until).second;
    }
    EXPECT_GE(closed, kCrowdSize - 96);
  }
  {
    SCOPED_TRACE("trickling");
    const Crowd trickling = Gather(kCrowdSize, "GET /rest/settings/global HTTP/1.1\r\n");
    const Trickle trickle(trickling);
    EXPECT_TRUE(NormalRequestIsAnswered());
    const auto deadline = Clock::now() + 12s;
    for (const auto& raw : trickling) EXPECT_TRUE(raw->Receive(deadline).second);
  }
}

// Once crowded, the server gives up only connections that have begun no request: one that is under
// way keeps the whole of its time.
TEST_F(Front, GivesAStartedRequestItsTimeInACrowd) {
  const Crowd trickling = Gather(120, "GET /rest/settings/global HTTP/1.1\r\n");
  const Trickle trickle(trickling);
  Raw slow(port_);
  for (const std::string line : {"GET /rest/settings/global HTTP/1.1\r\n", "Host: 127.0.0.1\r\n",
                                 "X-Slow: 1\r\n", "X-Slow: 2\r\n"}) {
    slow.Send(line);
    std::this_thread::sleep_for(400ms);
  }
  slow.Send("\r\n");
  EXPECT_THAT(slow.Reply(Clock::now() + 2s),
              testing::Optional(testing::StartsWith("HTTP/1.1 200 ")));
  EXPECT_TRUE(NormalRequestIsAnswered());
}

}  // namespace
}  // namespace tavlin::test
