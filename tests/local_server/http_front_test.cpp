#include "local_server/http_front.h"

#include <arpa/inet.h>
#include <batch_generated.h>
#include <httplib.h>
#include <poll.h>

#include <QBuffer>
#include <QImage>
#include <QScopeGuard>

#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "local_server/server_fixture.h"
#include "protocol/dto/players.h"

namespace tavlin::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;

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

std::string Gzip(const std::string& bytes) {
  std::string zipped;
  httplib::detail::gzip_compressor().compress(bytes.data(), bytes.size(), true,
                                              [&](const char* data, size_t size) {
                                                zipped.append(data, size);
                                                return true;
                                              });
  return zipped;
}

/// A connection that says exactly what it is told, for what no well-behaved client sends.
class Raw {
 public:
  explicit Raw(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  Raw(const Raw&) = delete;
  Raw& operator=(const Raw&) = delete;
  ~Raw() { close(socket_); }

  bool Send(std::string_view bytes) {
    return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }
  void EndSending() { shutdown(socket_, SHUT_WR); }
  bool HasAnswer() {
    pollfd readable{socket_, POLLIN, 0};
    return poll(&readable, 1, 0) > 0;
  }

  /// One reply with its body, or nothing when the connection closes or `deadline` passes first. A
  /// reply to HEAD has no body, whatever length it gives.
  std::optional<std::string> Reply(Clock::time_point deadline, bool to_head = false) {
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

  /// What arrives until the server closes the connection, and whether it did so by `deadline`.
  std::pair<std::string, bool> Receive(Clock::time_point deadline = Clock::now() + 10s) {
    for (;;) {
      if (const ssize_t size = Fill(deadline); size <= 0) {
        return {std::exchange(buffer_, {}), size == 0};
      }
    }
  }

 private:
  /// Adds what arrives by `deadline`, or what has arrived if it is past. Returns the size added, 0
  /// when the server closed the connection, and -1 when nothing came.
  ssize_t Fill(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd readable{socket_, POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) <= 0) return -1;
    char buffer[4096];
    const ssize_t size = recv(socket_, buffer, sizeof buffer, 0);
    if (size > 0) buffer_.append(buffer, size);
    return std::max<ssize_t>(size, 0);
  }

  int socket_;
  /// Read, and not yet taken.
  std::string buffer_;
};

using Crowd = std::vector<std::unique_ptr<Raw>>;

/// Sends a header line a second on each of the connections, for as long as it lives.
class Trickle {
 public:
  explicit Trickle(const Crowd& crowd)
      : thread_([&crowd, this] {
          std::unique_lock lock(mutex_);
          while (!stopped_.wait_for(lock, 1s, [this] { return done_; })) {
            for (const auto& raw : crowd) raw->Send("X-Slow: 1\r\n");
          }
        }) {}
  ~Trickle() {
    {
      const std::scoped_lock lock(mutex_);
      done_ = true;
    }
    stopped_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool done_ = false;
  std::thread thread_;
};

class Front : public ServerTest {
 protected:
  Front() { client_.set_keep_alive(true); }

  std::string Head(const std::string& request_line, const std::string& headers = {}) const {
    return request_line + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) + "\r\n" +
           headers + "\r\n";
  }

  /// Connections that have each sent `opening`.
  Crowd Gather(int count, std::string_view opening = {}) const {
    Crowd crowd;
    for (int i = 0; i < count; ++i) {
      crowd.push_back(std::make_unique<Raw>(port_));
      crowd.back()->Send(opening);
    }
    return crowd;
  }

  /// A request of a client's own, which would wait far longer behind connections that held up the
  /// server.
  bool NormalRequestIsAnswered() const {
    httplib::Client client(url_);
    client.set_read_timeout(3s);
    const auto reply = client.Get("/rest/settings/global");
    return reply && reply->status == 200;
  }

  std::future<httplib::Result> Poll(const Account& who) {
    return std::async(std::launch::async, [url = url_, token = who.publicId.toStdString()] {
      return httplib::Client(url).Get("/push/poll?after=0&token=" + token);
    });
  }

  std::optional<server::HttpFront> front_{std::in_place, *server_};
  std::string url_ = front_->Url().toStdString();
  int port_ = QUrl(front_->Url()).port();
  httplib::Client client_{url_};
};

TEST_F(Front, CarriesFormsAndUploads) {
  const auto signed_in =
      client_.Post("/rest/player/auth/google",
                   httplib::Params{{"id", "a"}, {"idToken", "t"}, {"name", "Zoé & Co"}});
  const auto player = PruvelHelper::deserialize<dto::AuthenticationResponseDto>(signed_in->body);
  EXPECT_TRUE(player->username == "Zoé & Co");

  // A file may hold any bytes, among them what begins a delimiter: here in the picture's comment.
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  image.setText("Comment", "\r\n--a");
  QBuffer bytes;
  image.save(&bytes, "JPEG");
  const std::string jpeg = bytes.data().toStdString();
  ASSERT_NE(jpeg.find("\r\n--a"), std::string::npos);
  const auto uploaded =
      client_.Post("/rest/player/update/picture",
                   httplib::MultipartFormDataItems{{"playerId", std::to_string(player->id)},
                                                   {"picture", jpeg, "profile.jpg", "image/jpg"}});
  const std::string address =
      PruvelHelper::deserialize<dto::PlayerPictureDto>(uploaded->body)->picture.toStdString();
  ASSERT_TRUE(address.starts_with(url_));
  EXPECT_EQ(client_.Get(address.substr(url_.size()))->body, jpeg);
  EXPECT_THROW(server::HttpFront(*server_, QUrl(front_->Url()).port()), std::runtime_error);
}

TEST_F(Front, HoldsAPollUntilThereIsAMessageOrItStops) {
  const Account ann = SignUp();
  const Account bob = SignUp();
  const qint64 game = Meet(ann, bob);
  auto answered = Poll(bob);
  auto abandoned = Poll(ann);
  EXPECT_EQ(answered.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  Play(ann, game);
  const auto reply = answered.get();
  ASSERT_TRUE(reply);
  EXPECT_THAT(reply->body, testing::HasSubstr(R"("t":"0")"));

  ASSERT_TRUE(client_.Get("/rest/settings/global"));
  front_.reset();
  EXPECT_FALSE(abandoned.get());
}

// The client takes 404 for "update the app" and 503 for "maintenance".
// No request brings a turn that runs out: the poll finds it when the turn falls due.
TEST_F(Front, AHeldPollHearsOfATurnThatRanOut) {
  const Account ann = SignUp();
  const Account bob = SignUp();
  Meet(ann, bob);
  auto answered = Poll(bob);
  EXPECT_EQ(answered.wait_for(1200ms), std::future_status::timeout);
  Wait(kDay + 1);
  ASSERT_EQ(answered.wait_for(2s), std::future_status::ready);
  const auto reply = answered.get();
  ASSERT_TRUE(reply);
  EXPECT_THAT(reply->body, testing::HasSubstr(R"("t":")"));
}

TEST_F(Front, AnswersUnderRestOnlyWhatTheClientCanRead) {
  const auto code_of = [](const httplib::Result& reply) -> std::string {
    if (!reply || reply->status != 200)
      return "status " + std::to_string(reply ? reply->status : 0);
    const QByteArray body = QByteArray::fromStdString(reply->body);
    if (!PruvelHelper::Holds<dto::ErrorResponseDto>(body)) return "";
    return PruvelHelper::deserialize<dto::ErrorResponseDto>(body)->code.toStdString();
  };
  EXPECT_EQ(code_of(client_.Get("/rest/settings/global")), "");
  EXPECT_EQ(code_of(client_.Get("/rest/settings/globals")), "HS0404");
  EXPECT_EQ(code_of(client_.Get("/rest")), "HS0404");
  EXPECT_EQ(code_of(client_.Put("/rest/settings/global")), "status 405");
  EXPECT_EQ(code_of(client_.Patch("/rest/settings/global")), "status 405");
  EXPECT_EQ(code_of(client_.Delete("/rest/settings/global")), "status 405");
  EXPECT_EQ(code_of(client_.Options("/rest/settings/global")), "status 405");
  EXPECT_EQ(client_.Delete("/pictures/avatar")->status, 405);
}

// A path is answered only by the method that the client asks it with, and HEAD only where nothing
// is changed.
TEST_F(Front, AnswersAPathOnlyByItsMethod) {
  const Account ann = SignUp();
  const std::string purchase =
      "/rest/shop/virtual/purchase?productId=coins.250&playerId=" + std::to_string(ann.id) +
      "&requestKey=";
  const std::string form = "id=g&idToken=t&name=Ann";
  struct Case {
    const char* method;
    std::string target;
    std::string body;
    int status;
    const char* allow;
    int rubies_spent;
  };
  const Case kCases[] = {
      {"HEAD", purchase + "k1", "", 405, "GET", 0},
      {"POST", purchase + "k2", "", 405, "GET", 0},
      {"PUT", purchase + "k3", "", 405, "GET", 0},
      {"GET", purchase + "k1", "", 200, "", 5},
      {"GET", "/rest/player/auth/google?" + form, "", 405, "POST", 0},
      {"HEAD", "/rest/player/auth/google", form, 405, "POST", 0},
      {"POST", "/rest/player/auth/google", form, 200, "", 0},
      {"HEAD", "/rest/player/dailybonus?playerId=" + std::to_string(ann.id), "", 405, "GET", 0},
      {"HEAD", "/push/poll?after=0&token=" + ann.publicId.toStdString(), "", 405, "GET", 0},
      {"HEAD", "/rest/settings/global", "", 200, "", 0},
      {"TRACE", "/rest/settings/global", "", 405, "GET, HEAD", 0},
      {"HEAD", "/pictures/avatar?id=1", "", 200, "", 0},
      {"GET", "/v1/event", "", 405, "POST", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.target);
    const int rubies = Purse(ann).rubyCount;
    Raw raw(port_);
    raw.Send(Head(c.method + (" " + c.target),
                  c.body.empty() ? ""
                                 : "Content-Type: application/x-www-form-urlencoded\r\n"
                                   "Content-Length: " +
                                       std::to_string(c.body.size()) + "\r\n") +
             c.body);
    const std::string reply =
        raw.Reply(Clock::now() + 3s, c.method == std::string("HEAD")).value_or("");
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 " + std::to_string(c.status) + " "));
    if (*c.allow) EXPECT_THAT(reply, testing::HasSubstr("\r\nAllow: " + std::string(c.allow)));
    EXPECT_EQ(rubies - Purse(ann).rubyCount, c.rubies_spent);
  }
}

TEST_F(Front, TheCollectorKeepsOnlySoundBatchesWithTheKey) {
  flatbuffers::FlatBufferBuilder builder;
  builder.Finish(Kestra::Analytics::Data::BatchBuilder(builder).Finish());
  const std::string batch(reinterpret_cast<char*>(builder.GetBufferPointer()), builder.GetSize());
  const std::tuple<const char*, std::string, int> kUploads[] = {
      {"wrong", Gzip(batch), 401},
      {"tavlin-local", batch, 400},
      {"tavlin-local", Gzip("not a batch at all"), 400},
      {"tavlin-local", Gzip(batch + std::string(9 << 20, 0)), 400},
      {"tavlin-local", Gzip(batch) + "junk", 400},
      {"tavlin-local", Gzip(batch) + Gzip(batch), 400},
      {"tavlin-local", Gzip(batch), 200}};
  for (const auto& [key, body, status] : kUploads) {
    EXPECT_EQ(
        client_.Post("/v1/event?b=0&h=1", {{"api-key", key}}, body, "application/octet-stream")
            ->status,
        status);
  }
  EXPECT_THAT(server_->CollectedBatches(), testing::ElementsAre(QByteArray::fromStdString(batch)));
}

// Each parameter costs far more than its bytes, and the client sends a dozen: a request of too many
// is refused before any is decoded, however they come.
TEST_F(Front, RefusesFormsPastTheirLimits) {
  const auto form = [](int fields) {
    std::string form = "a=";
    for (int i = 1; i < fields; ++i) form += "&a=";
    return form;
  };
  const auto multipart = [](int parts, const std::string& head) {
    std::string body;
    for (int i = 0; i < parts; ++i) body += "--B\r\n" + head + "\r\n\r\n\r\n";
    return body + "--B--\r\n";
  };
  const std::string named = R"(Content-Disposition: form-data; name="a")";
  const auto bounded = [&](const std::string& boundary) {
    return "--" + boundary + "\r\n" + named + "\r\n\r\nx\r\n--" + boundary + "--\r\n";
  };
  const std::string kForm = "application/x-www-form-urlencoded";
  const std::string kMultipart = "multipart/form-data; boundary=B";
  struct Case {
    const char* name;
    std::string query;
    std::string type;
    std::string body;
    bool zipped;
    int status;
  };
  const Case kCases[] = {
      {"a query of as many as are taken", form(2000), "", "", false, 200},
      {"a query of one more", form(2001), "", "", false, 413},
      {"a form of as many as are taken", "", kForm, form(1999), false, 200},
      {"a form and a query of one more", "b=", kForm, form(2000), false, 413},
      {"a form of 4 MB", "", kForm, form(1'400'000), false, 413},
      {"a zipped form of 4 MB", "", kForm, Gzip(form(1'400'000)), true, 413},
      {"parts as many as are taken", "", kMultipart, multipart(2000, named), false, 200},
      {"one part more", "", kMultipart, multipart(2001, named), false, 413},
      {"a part whose head is all newlines", "", kMultipart, multipart(1, std::string(9000, '\n')),
       false, 413},
      {"a boundary as long as is taken", "",
       "multipart/form-data; boundary=" + std::string(70, 'b'), bounded(std::string(70, 'b')),
       false, 200},
      {"a boundary of one more", "", "multipart/form-data; boundary=" + std::string(71, 'b'),
       bounded(std::string(71, 'b')), false, 400},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Raw raw(port_);
    const std::string type = c.type.empty() ? "" : "Content-Type: " + c.type + "\r\n";
    raw.Send(Head("POST /rest/player/auth/google?" + c.query,
                  type + (c.zipped ? "Content-Encoding: gzip\r\n" : "") +
                      "Content-Length: " + std::to_string(c.body.size()) + "\r\n") +
             c.body);
    EXPECT_THAT(raw.Reply(Clock::now() + 5s),
                testing::Optional(testing::StartsWith("HTTP/1.1 " + std::to_string(c.status))));
  }
}

// What the request alone decides waits for no other: it is refused, or a picture that depends on
// nothing else is drawn, while another request holds the game server.
TEST(GameServer, AnswersWhatTheRequestAloneDecidesWhileAnotherIsAnswered) {
  std::mutex mutex;
  std::condition_variable changed;
  bool holding = false;
  bool released = false;
  std::atomic<bool> stall = false;
  server::GameServer server({.clock = [&]() -> int64_t {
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

// However a body is framed, or zipped, the server holds no more of it than the limit.
TEST_F(Front, RefusesABodyPastTheLimitHoweverItIsSent) {
  const std::string block(64 << 10, 'a');
  const std::string zipped = Gzip(std::string(9 << 20, 'a'));
  struct Upload {
    const char* framing;
    std::string headers;
    std::string piece;
    int pieces;
    const char* refusal;
  };
  const Upload kUploads[] = {
      {"chunked", "Transfer-Encoding: chunked\r\n", "10000\r\n" + block + "\r\n", 400,
       "HTTP/1.1 413 "},
      {"a chunk's endless size line", "Transfer-Encoding: chunked\r\n", block, 400,
       "HTTP/1.1 413 "},
      {"zipped",
       "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(zipped.size()) + "\r\n",
       zipped, 1, "HTTP/1.1 413 "},
      // Such a request has no body: the server answers it, then takes what follows for the head
      // of the next one, which never ends.
      {"without a length", "", block, 400, "HTTP/1.1 431 "},
  };
  for (const Upload& upload : kUploads) {
    SCOPED_TRACE(upload.framing);
    Raw raw(port_);
    ASSERT_TRUE(raw.Send(Head("POST /rest/settings/global", upload.headers)));
    // Far more than the limit, unless the server answers first.
    for (int sent = 0; sent < upload.pieces && (sent < 2 || !raw.HasAnswer()); ++sent) {
      if (!raw.Send(upload.piece)) break;
    }
    raw.EndSending();
    const auto [received, closed] = raw.Receive();
    EXPECT_THAT(received, testing::HasSubstr(upload.refusal));
    EXPECT_TRUE(closed);
  }

  // A chunked form within the limit is read as any other.
  const std::string form = "id=a&idToken=t&name=Chunked";
  const auto signed_in = client_.Post(
      "/rest/player/auth/google",
      [&](size_t, httplib::DataSink& sink) {
        sink.write(form.data(), form.size());
        sink.done();
        return true;
      },
      "application/x-www-form-urlencoded");
  ASSERT_TRUE(signed_in);
  EXPECT_EQ(PruvelHelper::deserialize<dto::AuthenticationResponseDto>(signed_in->body)->username,
            "Chunked");
}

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

// Empty lines before a request line are left by a client that ends a body with one more.
TEST_F(Front, IgnoresEmptyLinesBeforeARequest) {
  for (const std::string before : {"\r\n", "\n", "\r\n\r\n\n"}) {
    SCOPED_TRACE(testing::PrintToString(before));
    Raw raw(port_);
    raw.Send(before + Head("GET /rest/settings/global") + before +
             Head("GET /rest/settings/global"));
    const auto deadline = Clock::now() + 3s;
    for (int answer = 0; answer < 2; ++answer) {
      EXPECT_THAT(raw.Reply(deadline), testing::Optional(testing::StartsWith("HTTP/1.1 200 ")));
    }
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

// A zipped body is read in one way only: by its one coding, to the end of its one stream.
TEST_F(Front, ReadsAZippedBodyWholeOrNotAtAll) {
  const std::string zipped = Gzip("id=a&idToken=t&name=Zipped");
  const std::tuple<const char*, std::string, std::string, const char*> kBodies[] = {
      {"one stream", "gzip", zipped, "HTTP/1.1 200 "},
      {"two codings", "identity\r\nContent-Encoding: gzip", zipped, "HTTP/1.1 400 "},
      {"one coding twice", "gzip\r\nContent-Encoding: gzip", zipped, "HTTP/1.1 400 "},
      {"bytes after the stream", "gzip", zipped + "junk", "HTTP/1.1 400 "},
      {"a second stream", "gzip", zipped + zipped, "HTTP/1.1 400 "},
  };
  for (const auto& [name, coding, body, status] : kBodies) {
    SCOPED_TRACE(name);
    Raw raw(port_);
    raw.Send(Head("POST /rest/player/auth/google",
                  "Content-Type: application/x-www-form-urlencoded\r\nContent-Encoding: " + coding +
                      "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n") +
             body);
    EXPECT_EQ(raw.Reply(Clock::now() + 3s).value_or("").substr(0, 13), status);
  }
}

// Requests written at once on a kept connection are each answered, in the order they came.
TEST_F(Front, AnswersPipelinedRequestsInOrder) {
  const char* const kPaths[] = {"/rest/settings/global", "/rest/settings/globals",
                                "/rest/settings/global", "/rest", "/rest/settings/global"};
  std::string burst;
  for (const char* path : kPaths) burst += Head(std::string("GET ") + path);
  Raw raw(port_);
  raw.Send(burst + Head("GET /rest/settings/global", "Connection: close\r\n"));
  const auto deadline = Clock::now() + 3s;
  for (const std::string path : kPaths) {
    SCOPED_TRACE(path);
    const auto reply = raw.Reply(deadline);
    ASSERT_TRUE(reply);
    EXPECT_THAT(*reply, testing::StartsWith("HTTP/1.1 200 "));
    EXPECT_EQ(reply->find("HS0404") != std::string::npos, path != "/rest/settings/global");
  }
  const auto [last, closed] = raw.Receive(deadline);
  EXPECT_THAT(last, testing::StartsWith("HTTP/1.1 200 "));
  EXPECT_TRUE(closed);
}

// A client that waits for leave to send its body gets it at once, unless the body is too large.
TEST_F(Front, AnswersAnExpectedBody) {
  const std::string form = "id=a&idToken=t&name=Expected";
  Raw raw(port_);
  raw.Send(Head("POST /rest/player/auth/google",
                "Content-Type: application/x-www-form-urlencoded\r\nExpect: 100-continue\r\n"
                "Content-Length: " +
                    std::to_string(form.size()) + "\r\n"));
  EXPECT_THAT(raw.Reply(Clock::now() + 500ms),
              testing::Optional(testing::StartsWith("HTTP/1.1 100 ")));
  raw.Send(form);
  const auto reply = raw.Reply(Clock::now() + 3s);
  ASSERT_TRUE(reply);
  EXPECT_THAT(*reply, testing::HasSubstr("Expected"));

  Raw large(port_);
  large.Send(Head("POST /rest/settings/global",
                  "Expect: 100-continue\r\nContent-Length: " + std::to_string(5 << 20) + "\r\n"));
  EXPECT_THAT(large.Receive(Clock::now() + 3s).first, testing::StartsWith("HTTP/1.1 413 "));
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

// Polls past a few dozen are answered at once without messages, which the client asks again for.
TEST_F(Front, HoldsOnlySoManyPolls) {
  const Account ann = SignUp();
  const Account bob = SignUp();
  const qint64 game = Meet(ann, bob);
  const Crowd polls =
      Gather(160, Head("GET /push/poll?after=0&token=" + bob.publicId.toStdString()));
  EXPECT_TRUE(NormalRequestIsAnswered());

  int empty = 0;
  std::vector<Raw*> held;
  for (const auto deadline = Clock::now() + 3s; const auto& raw : polls) {
    if (const auto reply = raw->Reply(deadline)) {
      EXPECT_THAT(*reply, testing::AllOf(testing::StartsWith("HTTP/1.1 200 "),
                                         testing::EndsWith(R"({"messages":[]})")));
      ++empty;
    } else {
      held.push_back(raw.get());
    }
  }
  EXPECT_GT(empty, 0);
  ASSERT_FALSE(held.empty());
  Play(ann, game);
  for (const auto deadline = Clock::now() + 5s; Raw * raw : held) {
    EXPECT_THAT(raw->Reply(deadline), testing::Optional(testing::HasSubstr(R"("t":"0")")));
  }
}

// A poll whose client has gone keeps no place that another one could have had.
TEST_F(Front, LetsAPollGoWithItsClient) {
  const Account ann = SignUp();
  const Account bob = SignUp();
  const qint64 game = Meet(ann, bob);
  const std::string poll = Head("GET /push/poll?after=0&token=" + bob.publicId.toStdString());
  {
    // More than are held.
    const Crowd gone = Gather(40, poll);
    std::this_thread::sleep_for(300ms);
  }
  std::this_thread::sleep_for(100ms);
  Raw raw(port_);
  raw.Send(poll);
  EXPECT_EQ(raw.Reply(Clock::now() + 700ms), std::nullopt);
  Play(ann, game);
  EXPECT_THAT(raw.Reply(Clock::now() + 3s), testing::Optional(testing::HasSubstr(R"("t":"0")")));
}

}  // namespace
}  // namespace tavlin::test
