#include <sstream>

#include "local_server/front/front_fixture.h"

namespace tavlin::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// A web page that was given an address of this machine by its own name server names that name.
TEST_F(Front, AnswersOnlyToTheNamesOfLoopback) {
  const std::string port = std::to_string(port_);
  const std::pair<std::string, int> kHosts[] = {
      {"127.0.0.1:" + port, 200},
      {"127.0.0.1", 200},
      {"localhost:" + port, 200},
      {"LocalHost", 200},
      {"[::1]:" + port, 200},
      {"[::1]", 200},
      {"tavlin.example", 421},
      {"tavlin.example:" + port, 421},
      {"127.0.0.1.tavlin.example:" + port, 421},
      {"localhost.:" + port, 421},
      {"127.0.0.1:" + port + "0", 421},
      {"127.0.0.1:", 421},
      {"", 400},
  };
  for (const auto& [host, status] : kHosts) {
    const auto reply = httplib::Client(url_).Get("/rest/settings/global", {{"Host", host}});
    ASSERT_TRUE(reply) << host;
    EXPECT_EQ(reply->status, status) << host;
  }
  for (const std::string& request :
       {std::string("GET /rest/settings/global HTTP/1.1\r\n\r\n"),
        Head("GET /rest/settings/global", "Host: tavlin.example\r\n")}) {
    Raw raw(port_);
    raw.Send(request);
    EXPECT_THAT(raw.Receive().first, testing::StartsWith("HTTP/1.1 400 ")) << request;
  }
}

// Framing that two readers could take in two ways, or that the server does not read, is refused,
// and nothing after it is read.
TEST_F(Front, RefusesAmbiguousFraming) {
  const std::string post = "POST /rest/settings/global HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  const std::pair<const char*, std::string> kRequests[] = {
      {"two lengths", post + "Content-Length: 3\r\nContent-Length: 5\r\n\r\nabcde"},
      {"a length with letters", post + "Content-Length: 3abc\r\n\r\nabc"},
      {"a length in hex", post + "Content-Length: 0x7\r\n\r\nabcdefg"},
      {"a negative length", post + "Content-Length: -1\r\n\r\n"},
      {"a length and chunks",
       post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n"},
      {"chunks and a length",
       post + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n"},
      {"chunks last of two codings", post + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n"},
      {"a coding that is not chunks", post + "Transfer-Encoding: gzip\r\n\r\nabc"},
      {"a NUL in the host",
       "GET /rest/settings/global HTTP/1.1\r\nHost: 127.0.0.1\0.tavlin.example\r\n\r\n"s},
      {"a NUL in another header", post + "X-Name: a\0b\r\nContent-Length: 0\r\n\r\n"s},
      {"a folded coding", post + "Transfer-Encoding:\r\n chunked\r\n\r\n0\r\n\r\n"},
      {"a coding folded by a tab", post + "Transfer-Encoding:\r\n\tchunked\r\n\r\n0\r\n\r\n"},
      {"a folded length", post + "Content-Length:\r\n 3\r\n\r\nabc"},
      {"another header folded", post + "X-Name: a\r\n b\r\nContent-Length: 0\r\n\r\n"},
      {"a field folded in a trailer",
       post + "Transfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\nX-Name: a\r\n b\r\n\r\n"},
      {"a trailer's first field folded",
       post + "Transfer-Encoding: chunked\r\n\r\n0\r\n\tX-Name: a\r\n\r\n"},
  };
  for (const auto& [name, request] : kRequests) {
    SCOPED_TRACE(name);
    Raw raw(port_);
    // A second request behind it, which must not be answered.
    raw.Send(request + Head("GET /rest/settings/global"));
    const auto [received, closed] = raw.Receive(Clock::now() + 3s);
    EXPECT_EQ(received.substr(0, received.find("\r\n")), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(received.find("HTTP/1.1", 1), std::string::npos);
    EXPECT_TRUE(closed);
  }
}

// Each field of a head, or of a chunked body's trailer, takes far more than its bytes, and a few
// dozen are all that any client sends.
TEST_F(Front, RefusesAHeadOrATrailerOfTooManyFields) {
  const auto many = [](int count) {
    std::string fields;
    for (int i = 1; i <= count; ++i) fields += "X-Field-" + std::to_string(i) + ": 1\r\n";
    return fields;
  };
  const auto chunked = [&](const std::string& trailer) {
    return Head("POST /rest/player/auth/google", "Transfer-Encoding: chunked\r\n") +
           "1\r\na\r\n0\r\n" + trailer + "\r\n";
  };
  std::string short_fields;
  for (int i = 0; i < 12'000; ++i) short_fields += "a:1\r\n";
  // The host's is one of the head's.
  const std::tuple<const char*, std::string, const char*> kRequests[] = {
      {"a head of 100", Head("GET /rest/settings/global", many(99)), "HTTP/1.1 200 "},
      {"a head of 101", Head("GET /rest/settings/global", many(100)), "HTTP/1.1 431 "},
      {"a trailer of 100", chunked(many(100)), "HTTP/1.1 200 "},
      {"a trailer of 101", chunked(many(101)), "HTTP/1.1 431 "},
      {"a trailer of 12,000 short fields", chunked(short_fields), "HTTP/1.1 431 "},
  };
  for (const auto& [name, request, status] : kRequests) {
    SCOPED_TRACE(name);
    Raw raw(port_);
    raw.Send(request);
    EXPECT_EQ(raw.Reply(Clock::now() + 3s).value_or("").substr(0, 13), status);
  }
}

// Fields that come after a chunked body, in its trailer, say nothing of how the body is read.
TEST_F(Front, ReadsABodyByItsHeadAlone) {
  const std::string body = Gzip("id=a&idToken=t&name=Trailing");
  const std::string chunks =
      (std::ostringstream() << std::hex << body.size()).str() + "\r\n" + body + "\r\n0\r\n";
  const std::string fields =
      "Content-Type: application/x-www-form-urlencoded\r\nContent-Encoding: gzip\r\n";
  for (const bool in_head : {true, false}) {
    SCOPED_TRACE(in_head ? "in the head" : "in the trailer");
    Raw raw(port_);
    raw.Send(Head("POST /rest/player/auth/google",
                  "Transfer-Encoding: chunked\r\n" + (in_head ? fields : "")) +
             chunks + (in_head ? "" : fields) + "\r\n");
    const auto reply = raw.Reply(Clock::now() + 3s);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->find("Trailing") != std::string::npos, in_head);
  }
}

}  // namespace
}  // namespace tavlin::test
