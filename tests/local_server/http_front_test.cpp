#include "local_server/http_front.h"

#include <batch_generated.h>
#include <httplib.h>

#include <future>

#include "local_server/server_fixture.h"
#include "protocol/dto/players.h"

namespace tavlin::test {
namespace {

class Front : public ServerTest {
 protected:
  Front() { client_.set_keep_alive(true); }

  std::future<httplib::Result> Poll(const Account& who) {
    return std::async(std::launch::async, [url = url_, token = who.publicId.toStdString()] {
      return httplib::Client(url).Get("/push/poll?after=0&token=" + token);
    });
  }

  std::optional<server::HttpFront> front_{std::in_place, *server_};
  std::string url_ = front_->Url().toStdString();
  httplib::Client client_{url_};
};

TEST_F(Front, CarriesFormsAndUploads) {
  const auto signed_in =
      client_.Post("/rest/player/auth/google",
                   httplib::Params{{"id", "a"}, {"idToken", "t"}, {"name", "Zoé & Co"}});
  const auto player = PruvelHelper::deserialize<dto::AuthenticationResponseDto>(signed_in->body);
  EXPECT_TRUE(player->username == "Zoé & Co");

  const std::string jpeg("\xFF\xD8\xFF\0\r\n", 6);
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
  EXPECT_THAT(answered.get()->body, testing::HasSubstr(R"("t":"0")"));

  ASSERT_TRUE(client_.Get("/rest/settings/global"));
  front_.reset();
  EXPECT_FALSE(abandoned.get());
}

// The client takes 404 for "update the app" and 503 for "maintenance".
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
  EXPECT_EQ(code_of(client_.Put("/rest/settings/global")), "UK0000");
  EXPECT_EQ(code_of(client_.Patch("/rest/settings/global")), "UK0000");
  EXPECT_EQ(code_of(client_.Delete("/rest/settings/global")), "UK0000");
  EXPECT_EQ(code_of(client_.Options("/rest/settings/global")), "UK0000");
  EXPECT_EQ(client_.Delete("/pictures/avatar")->status, 400);
}

TEST_F(Front, TheCollectorKeepsOnlySoundBatchesWithTheKey) {
  flatbuffers::FlatBufferBuilder builder;
  builder.Finish(Kestra::Analytics::Data::BatchBuilder(builder).Finish());
  const std::string batch(reinterpret_cast<char*>(builder.GetBufferPointer()), builder.GetSize());
  const auto gzip = [](const std::string& bytes) {
    std::string zipped;
    httplib::detail::gzip_compressor().compress(bytes.data(), bytes.size(), true,
                                                [&](const char* data, size_t size) {
                                                  zipped.append(data, size);
                                                  return true;
                                                });
    return zipped;
  };
  const std::tuple<const char*, std::string, int> kUploads[] = {
      {"wrong", gzip(batch), 401},
      {"tavlin-local", batch, 400},
      {"tavlin-local", gzip("not a batch at all"), 400},
      {"tavlin-local", gzip(batch + std::string(9 << 20, 0)), 400},
      {"tavlin-local", gzip(batch), 200}};
  for (const auto& [key, body, status] : kUploads) {
    EXPECT_EQ(
        client_.Post("/v1/event?b=0&h=1", {{"api-key", key}}, body, "application/octet-stream")
            ->status,
        status);
  }
  EXPECT_THAT(server_->CollectedBatches(), testing::ElementsAre(QByteArray::fromStdString(batch)));
}

}  // namespace
}  // namespace tavlin::test
