/*
 * Sends real HTTP requests to a front on a port of its own and checks statuses, headers and bodies
 * on the way to the game server and back. Most tests use the client that keeps its connection;
 * where the exact bytes of a request matter, a raw connection sends them. The effects of a request
 * are read from the server itself, as a purse or as the batches it collected, so that a refusal is
 * seen to change nothing.
 */
#include "local_server/http_front.h"

#include <batch_generated.h>

#include <QBuffer>
#include <QImage>

#include "local_server/front/front_fixture.h"
#include "protocol/dto/players.h"

namespace tavlin::test {
namespace {

using namespace std::chrono_literals;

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
  // The address is a full one, beginning with the front's own URL. That part is cut off again, as
  // the client is already bound to it.
  const std::string address =
      PruvelHelper::deserialize<dto::PlayerPictureDto>(uploaded->body)->picture.toStdString();
  ASSERT_TRUE(address.starts_with(url_));
  EXPECT_EQ(client_.Get(address.substr(url_.size()))->body, jpeg);
  // The port is in use by the front of the fixture, so a second one must fail when it is
  // constructed.
  EXPECT_THROW(server::HttpFront(*server_, QUrl(front_->Url()).port()), std::runtime_error);
}

// The client takes 404 for "update the app" and 503 for "maintenance".
TEST_F(Front, AnswersUnderRestOnlyWhatTheClientCanRead) {
  // Sums up a reply in one string: empty for a normal answer, the code when status 200 carries an
  // error, and otherwise the status, with 0 when no reply came. An unknown path thus gives
  // "HS0404" and not "status 404".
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
  // Each case adds its request key. The refused HEAD and the later GET both use k1, and the GET
  // still costs 5 rubies, so a refused request must not use up its key.
  const std::string purchase =
      "/rest/shop/virtual/purchase?productId=coins.250&playerId=" + std::to_string(ann.id) +
      "&requestKey=";
  const std::string form = "id=g&idToken=t&name=Ann";
  struct Case {
    const char* method;
    std::string target;
    std::string body;
    int status;
    // The methods named in the Allow header; when empty, the header is not checked.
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
    // Read anew for each case, so that the difference is what this request alone has spent.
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
  // An empty batch, yet a sound one, so the same bytes serve both the refusals and the upload that
  // is kept.
  builder.Finish(Kestra::Analytics::Data::BatchBuilder(builder).Finish());
  const std::string batch(reinterpret_cast<char*>(builder.GetBufferPointer()), builder.GetSize());
  // The first has a good body and only the key is wrong. The 9 MiB of zeros shrink to a few
  // kilobytes, so that upload is large only once unpacked. Two gzip streams in a row are refused
  // as well, though gzip itself allows them.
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
  // Of all the uploads only the last is kept, once and unpacked.
  EXPECT_THAT(server_->CollectedBatches(), testing::ElementsAre(QByteArray::fromStdString(batch)));
}

}  // namespace
}  // namespace tavlin::test
