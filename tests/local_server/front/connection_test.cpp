#include <QBuffer>
#include <QImage>
#include <QScopeGuard>

#include <atomic>

#include "local_server/front/front_fixture.h"
#include "protocol/dto/accounts.h"

namespace tavlin::test {
namespace {

using namespace std::chrono_literals;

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

// A small upload may take long to check: a picture of few bytes can hold millions of pixels. A
// crowd of them holds up no other player.
TEST_F(Front, AnswersBesideSmallUploadsThatTakeLongToDecode) {
  QImage image(2048, 2048, QImage::Format_ARGB32);
  image.fill(QColor(10, 200, 30, 128));
  QBuffer bytes;
  image.save(&bytes, "PNG");
  const std::string picture = bytes.data().toStdString();
  ASSERT_LT(picture.size(), 32u << 10);
  const std::string player = std::to_string(SignUp().id);

  std::atomic<bool> done = false;
  std::atomic<int> uploaded = 0;
  std::vector<std::thread> uploaders;
  for (int i = 0; i < 32; ++i) {
    uploaders.emplace_back([&] {
      httplib::Client client(url_);
      while (!done) {
        const auto reply =
            client.Post("/rest/player/update/picture",
                        httplib::MultipartFormDataItems{
                            {"playerId", player}, {"picture", picture, "p.png", "image/png"}});
        uploaded += reply && reply->status == 200;
      }
    });
  }
  const auto stop = qScopeGuard([&] {
    done = true;
    for (std::thread& uploader : uploaders) uploader.join();
  });
  std::this_thread::sleep_for(200ms);
  auto worst = Clock::duration::zero();
  for (int i = 0; i < 20; ++i) {
    const auto start = Clock::now();
    ASSERT_TRUE(NormalRequestIsAnswered());
    worst = std::max(worst, Clock::now() - start);
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_LT(worst, 150ms);
  EXPECT_GT(uploaded, 0);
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
