/*
 * Runs CurlHttpClient against a loopback server and checks both the bytes that arrive there and
 * the responses that come back. A test usually queues the server's replies first, sends through
 * Start, Fetch or Wire, and then runs the server until a condition holds. Completions from Start
 * and Fetch collect in one shared vector, which Fetch empties before it sends. The connect timeout
 * test uses a listening socket of its own instead, and the comparison of addresses needs no
 * server.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/http/curl_http_client.h"
#include "support/loopback_server.h"

namespace tavlin::test {
namespace {

using enum HttpChannel;
using testing::AllOf;
using testing::Not;

struct HttpClient : testing::Test, Sandbox {
  /// `request.url` is a path on the server, unless it is a whole address.
  HttpTransferId Start(HttpRequest request) {
    // An empty url does not start with a slash, so it reaches the client unchanged, as the
    // redirection test needs.
    if (request.url.startsWith('/')) request.url.prepend(server.url());
    return client->Send(request, [this](const HttpResponse& reply) { responses.push_back(reply); });
  }

  // Returns the first completion after the call, whichever request it belongs to, so no other
  // pending transfer may finish meanwhile.
  HttpResponse Fetch(const HttpRequest& request) {
    responses.clear();
    Start(request);
    // A completion must not run inside Send, even for a url that is refused at once.
    EXPECT_TRUE(responses.empty());
    server.RunUntil([this] { return !responses.empty(); });
    return responses.at(0);
  }

  /// The bytes that the server receives for `request`.
  QString Wire(const HttpRequest& request) {
    // Without a queued reply the request would stay unanswered until it timed out.
    server.Reply("");
    Fetch(request);
    return server.requests().last();
  }

  // The new client is built before the assignment destroys the old one, so for a moment both exist
  // with the same cookie file.
  void Relaunch() { client = std::make_unique<CurlHttpClient>(folder() + "/cookies.txt"); }
  void SetUp() override { Relaunch(); }

  LoopbackServer server{*this};
  std::unique_ptr<CurlHttpClient> client;
  std::vector<HttpResponse> responses;
};

// Latin-1 maps each byte to the character of the same value, so binary text compares byte for
// byte.
MATCHER_P(Has, text, "") { return arg.contains(QString::fromLatin1(QByteArray(text))); }

TEST_F(HttpClient, CarriesRawBodiesAndHeaders) {
  // The explicit length is needed because the literal begins with a zero byte, at which a plain
  // conversion would stop.
  const QByteArray binary("\0\1\xFF", 3);
  server.Reply(binary, 201);
  const HttpResponse response = Fetch({.url = "/v1/event?a=b+c%26",
                                       .method = HttpMethod::kPost,
                                       .headers = {{"Api-Key", "k\r\nInjected: 1"}},
                                       .body = binary});
  EXPECT_TRUE(response.IsSuccess());
  EXPECT_EQ(response.body, binary);
  const QString sent = server.requests().last();
  EXPECT_TRUE(sent.startsWith("POST /v1/event?a=b+c%26 ")) << sent;
  // The line break is taken out of the value, so it stays within one header and cannot start a
  // second.
  EXPECT_THAT(sent, Has("\r\nApi-Key: kInjected: 1\r\n"));
  EXPECT_TRUE(sent.endsWith("\r\n\r\n" + QString::fromLatin1(binary)));
}

TEST_F(HttpClient, ChoosesMultipartForALongFieldOrABinaryPart) {
  const auto post = [this](const HttpForm& form) {
    return Wire({.url = "/", .method = HttpMethod::kPost, .form = form});
  };
  // The name is percent-encoded as UTF-8, with a space as %20 and not a plus, and an empty field
  // keeps its key.
  EXPECT_THAT(post({{{"name", "é &"}, {"id", ""}}}), Has("\r\n\r\nname=%C3%A9%20%26&id="));
  // A field of 256 characters still goes url-encoded and one of 257 turns the form into multipart,
  // unless the form names its kind.
  EXPECT_THAT(post({{{"token", QString(256, 'x')}}}), Has("x-www-form-urlencoded"));
  EXPECT_THAT(post({{{"token", QString(257, 'x')}}}), Has("multipart/form-data"));
  EXPECT_THAT(post({.fields = {{"token", QString(257, 'x')}}, .kind = HttpForm::Kind::kUrlEncoded}),
              Has("x-www-form-urlencoded"));

  const QString sent = post({{{"id", "7"}}, {{"picture", "JPEG", "me.jpg", "image/jpg"}}});
  EXPECT_THAT(sent, Has("name=\"id\"\r\n\r\n7\r\n"));
  EXPECT_THAT(sent, Has("\"picture\"; filename=\"me.jpg\"\r\nContent-Type: image/jpg\r\n\r\nJPEG"));
}

TEST_F(HttpClient, FollowsRedirectionsOnlyForGetAndOnlyOverHttp) {
  server.Reply("", 302, "Location: /moved\r\n");
  server.Reply("here");
  EXPECT_EQ(Fetch({"/"}).Text(), "here");

  server.Reply("", 307, "Location: /moved\r\n");
  EXPECT_EQ(Fetch({"/", HttpMethod::kPost}).status, 307);

  // Only "/" uses up this reply, and fails on the redirection's scheme; the other urls fail
  // without reaching the server.
  server.Reply("", 302, "Location: file:///etc/passwd\r\n");
  for (const char* url : {"/", "file:///etc/passwd", "ftp://127.0.0.1/", ""}) {
    const HttpResponse response = Fetch({url});
    EXPECT_EQ(response.state, HttpState::kError) << url;
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(HttpClient, NeverRepeatsARequestWhoseKeptConnectionDied) {
  const struct {
    HttpMethod method;
    bool redirected;
  } kCases[] = {{HttpMethod::kGet, false}, {HttpMethod::kPost, false}, {HttpMethod::kGet, true}};
  for (const auto& [method, redirected] : kCases) {
    // Leaves a kept connection behind, which the next managed request then reuses.
    Wire({.url = "/connect", .channel = kManaged});
    const qsizetype earlier = server.requests().size();
    if (redirected) server.Reply("", 302, "Location: /moved\r\n");
    server.HangUpAfter("");

    const HttpResponse response =
        Fetch({.url = "/purchase", .method = method, .timeout = 5, .channel = kManaged});
    EXPECT_EQ(response.state, HttpState::kError);
    EXPECT_EQ(response.status, 0);
    // libcurl by itself may resend a request when a reused connection closes without an answer,
    // which could make a purchase twice. One request must arrive, or two where the second is the
    // followed redirection.
    EXPECT_EQ(server.requests().size() - earlier, redirected ? 2 : 1);
  }
}

TEST_F(HttpClient, ReplacesAKeptConnectionThatClosedWhileIdle) {
  const HttpRequest request{.url = "/", .channel = kManaged};
  // The reply is complete before the connection closes, so the first request succeeds and only the
  // idle connection is lost.
  server.HangUpAfter("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  EXPECT_TRUE(Fetch(request).IsSuccess());
  server.Reply("");
  EXPECT_TRUE(Fetch(request).IsSuccess());
  EXPECT_EQ(server.connections(), 2);
}

TEST_F(HttpClient, BoundsARequestsTimeAndItsReplysSize) {
  server.Reply("1234");
  // The limit is inclusive: four bytes pass a limit of 4 and five do not.
  EXPECT_TRUE(Fetch({.url = "/", .max_reply_size = 4}).IsSuccess());
  server.Reply("12345");
  const HttpResponse response = Fetch({.url = "/", .max_reply_size = 4});
  EXPECT_TRUE(response.too_large);
  EXPECT_FALSE(response.IsSuccess());

  EXPECT_EQ(Fetch({.url = "/", .timeout = 0.5}).state, HttpState::kTimedOut);
}

TEST_F(HttpClient, AnAbortCompletesOnceAndALongPollIsNotBusy) {
  Start({.url = "/poll", .channel = kLongPoll});
  EXPECT_FALSE(client->IsBusy());
  const HttpTransferId transfer = Start({"/"});
  server.RunUntil([this] { return server.requests().size() == 2; });
  client->Abort(transfer);
  // Abort only marks the end; the completion comes with a later step, and until then the client
  // counts as busy.
  EXPECT_TRUE(client->IsBusy());
  Step();
  client->Abort(transfer);
  Step();
  ASSERT_EQ(responses.size(), 1);
  EXPECT_EQ(responses[0].state, HttpState::kAborted);
  EXPECT_FALSE(client->IsBusy());
}

TEST_F(HttpClient, OnlyManagedRequestsWaitForAConnection) {
  client->Configure({.max_connections_per_server = 1});
  const HttpTransferId first = Start({.url = "/first", .channel = kManaged});
  Start({.url = "/second", .channel = kManaged});
  server.RunUntil([this] { return server.requests().size() == 1; });
  // The picture is not on the managed channel, so it passes the limit of one connection while
  // "/second" still waits. That makes two requests, and aborting the first then lets "/second" go.
  EXPECT_THAT(Wire({"/picture"}), Has("/picture"));
  EXPECT_EQ(server.requests().size(), 2);

  client->Abort(first);
  server.RunUntil([this] { return server.requests().last().contains("/second"); });
}

// The app's start-up relies on it: a later request may need what an earlier one set up on the
// server. Completions send more requests, as the services do when they chain theirs.
TEST_F(HttpClient, RequestsToOneHostStartInTheOrderTheyWereMade) {
  for (const int connections : {1, 2, 3}) {
    SCOPED_TRACE(connections);
    client->Configure({.max_connections_per_server = connections});
    const qsizetype earlier = server.requests().size();
    // Twelve replies for the managed requests and one for the picture.
    for (int reply = 0; reply < 13; ++reply) server.Reply("");
    int made = 0;
    int done = 0;
    std::function<void()> send = [&] {
      const int number = ++made;
      client->Send({.url = Format("{0}/{1}", server.url(), number), .channel = kManaged},
                   [&](const HttpResponse&) {
                     ++done;
                     // The first six completions send numbers 7 to 12 and the last six send
                     // nothing, which ends the chain.
                     if (made < 12) send();
                   });
    };
    for (int request = 0; request < 6; ++request) send();
    Start({"/picture"});
    server.RunUntil([&] { return done == 12; });

    QStringList order;
    for (const QString& request : server.requests().mid(earlier)) {
      // The picture does not queue with the others, so its place is left open. For the rest, the
      // second word of the request line is the path, such as "/7".
      if (!request.contains("/picture")) order << request.section(' ', 1, 1);
    }
    QStringList expected;
    for (int number = 1; number <= 12; ++number) expected << Format("/{0}", number);
    EXPECT_EQ(order, expected);
  }
}

TEST(HttpServerOf, GivesAnAddressWithoutAPortItsSchemesOwn) {
  const struct {
    const char *one, *other;
    bool same;
  } kCases[] = {{"https://h/a", "https://h:443/b", true}, {"http://h/a", "http://h:80/b?c", true},
                {"HTTPS://H/", "https://h/", true},       {"http://h/", "https://h/", false},
                {"https://h/", "https://h:8443/", false}, {"http://h/", "http://g/", false}};
  // Case, path and query make no difference, while another scheme, host or port makes another
  // server.
  for (const auto& [one, other, same] : kCases) {
    EXPECT_EQ(CurlHttpClient::ServerOf(one) == CurlHttpClient::ServerOf(other), same) << one;
  }
}

// One request holds the only connection and the server never answers it.
TEST_F(HttpClient, ARequestThatWaitedTooLongForAConnectionHasTimedOut) {
  client->Configure({.max_connections_per_server = 1, .connect_timeout = 5});
  server.Ignore();
  const HttpTransferId first = Start({.url = "/first", .channel = kManaged});
  const HttpResponse waited = Fetch({.url = "/second", .timeout = 0.3, .channel = kManaged});
  // The wait counts against the request's own timeout of 0.3, not the connect timeout of 5, and
  // "/second" is never sent.
  EXPECT_EQ(waited.state, HttpState::kTimedOut);
  EXPECT_EQ(server.requests().size(), 1);
  client->Abort(first);
}

// A socket that listens but whose queue of connections is full, so that a connect never ends.
TEST_F(HttpClient, OnlyTheConnectsTimeOutIsAConnectionTimeOut) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(listen(listener, 0), 0);
  // Port 0 let the system choose a port, which is read back here for the fillers and the url.
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
  std::vector<int> fillers;
  // Nobody accepts these connections, so they fill the queue; being non-blocking, they do not hang
  // the test themselves.
  for (int filler = 0; filler < 3; ++filler) {
    fillers.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    connect(fillers.back(), reinterpret_cast<sockaddr*>(&address), size);
  }
  const QString url = Format("http://127.0.0.1:{0}/", ntohs(address.sin_port));

  const struct {
    double connect_timeout, timeout;
    HttpState state;
  } kCases[] = {{0.2, 5, HttpState::kConnectionTimedOut}, {5, 0.2, HttpState::kTimedOut}};
  for (const auto& [connect_timeout, timeout, state] : kCases) {
    client->Configure({.connect_timeout = connect_timeout});
    EXPECT_EQ(Fetch({.url = url, .timeout = timeout, .channel = kManaged}).state, state)
        << connect_timeout;
  }
  for (const int filler : fillers) close(filler);
  close(listener);
}

TEST_F(HttpClient, FollowsTheKeepAliveAndCachingSettings) {
  const HttpRequest request{.url = "/", .channel = kManaged};
  Wire(request);
  EXPECT_THAT(Wire(request), Not(Has("no-cache")));
  EXPECT_EQ(server.connections(), 1);

  client->Configure({.keep_alive = false, .caching_disabled = true});
  Wire(request);
  EXPECT_THAT(Wire(request), Has("no-cache"));
  // Two more requests add one connection: the first can still use the one kept from before, but
  // does not leave it open for the second.
  EXPECT_EQ(server.connections(), 2);
}

TEST_F(HttpClient, KeepsCookiesAsItIsToldTo) {
  const HttpRequest request{.url = "/", .channel = kManaged};
  const auto receive = [&](const QByteArray& cookie) {
    server.Reply("", 200, "Set-Cookie: " + cookie + "\r\n");
    Fetch(request);
  };
  // Max-Age makes this cookie outlive the client, while the session cookie has none and ends with
  // it. The private one has a Max-Age too but must not be there after the relaunch.
  receive("lasting=1; Max-Age=1000");
  receive("session=1");
  client->Configure({.private_browsing = true});
  receive("private=1; Max-Age=1000");
  EXPECT_THAT(Wire(request), AllOf(Has("lasting=1"), Has("session=1"), Has("private=1")));
  EXPECT_THAT(Wire({"/picture"}), Not(Has("Cookie")));

  Relaunch();
  EXPECT_THAT(Wire(request), Has("Cookie: lasting=1\r\n"));
  client->Configure({.cookies_enabled = false});
  EXPECT_THAT(Wire(request), Not(Has("Cookie")));
  // These options leave cookies_enabled at its default, so the stored cookie is sent again below.
  client->Configure({.cookie_jar_size = 100});
  // With its name this cookie is longer than 100, so the jar does not take it and keeps the older
  // one.
  receive("big=" + QByteArray(100, 'x'));
  EXPECT_THAT(Wire(request), Has("Cookie: lasting=1\r\n"));
}

}  // namespace
}  // namespace tavlin::test
