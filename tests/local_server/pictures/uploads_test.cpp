#include "local_server/pictures/uploads.h"

#include <QUrl>

#include <random>

#include "local_server/server_fixture.h"
#include "protocol/dto/players.h"

namespace tavlin::test {
namespace {

QByteArray Noise(qsizetype size) {
  std::mt19937 random(7);
  QByteArray noise(size, Qt::Uninitialized);
  for (char& byte : noise) byte = static_cast<char>(random());
  return noise;
}

/// The JPEG with the size in its head replaced, and nothing else.
QByteArray Claiming(QByteArray jpeg, int width, int height) {
  // The baseline frame's head: its marker, length and precision, then the height and the width.
  const qsizetype frame = jpeg.indexOf("\xFF\xC0");
  EXPECT_GT(frame, 0);
  for (const auto [at, value] : {std::pair{5, height}, std::pair{7, width}}) {
    jpeg[frame + at] = static_cast<char>(value >> 8);
    jpeg[frame + at + 1] = static_cast<char>(value & 0xFF);
  }
  return jpeg;
}

class Uploads : public ServerTest {
 protected:
  server::Reply Fetch(const QString& address) {
    const QUrl url(address);
    return server_->Handle({.path = url.path(), .query = url.query().toUtf8()});
  }

  QString Upload(const QByteArray& bytes) {
    return Ask<dto::PlayerPictureDto>(ann_, "/player/update/picture", {{"picture", bytes}}).picture;
  }

  Account ann_ = SignUp();
};

// An upload is kept only when it is one whole JPEG or PNG, within a bound of pixels that is read
// from its head before anything is decoded. Anything else is refused with its reason, and the
// picture before it stays.
TEST_F(Uploads, KeepsOnlyAWholePictureWithinItsBounds) {
  const QByteArray jpeg = Picture({40, 30}, "JPEG");
  const QByteArray png = Picture({40, 30}, "PNG", Qt::blue);
  Upload(png);
  const int side = 2048;
  static_assert(int64_t{side} * side == server::kMostPicturePixels);
  struct Case {
    const char* name;
    QByteArray bytes;
    /// Empty for a picture that is kept.
    const char* code;
    const char* reason;
    const char* type;
  };
  const Case kCases[] = {
      {"a JPEG", jpeg, "", "", "image/jpeg"},
      {"a PNG", Picture({40, 30}, "PNG", Qt::green), "", "", "image/png"},
      {"a PNG of as many pixels as are taken", Picture({side, side}, "PNG"), "", "", "image/png"},
      {"a PNG of one row more", Picture({side, side + 1}, "PNG"), "UK0000", "too many pixels", ""},
      {"a JPEG whose head claims very many pixels", Claiming(jpeg, 5000, 4000), "UK0000",
       "too many pixels", ""},
      {"1 MB of noise with a JPEG's head", "\xFF\xD8\xFF" + Noise(1 << 20), "UK0000",
       "cannot be decoded", ""},
      {"noise with a PNG's head", "\x89PNG\r\n\x1a\n" + Noise(1 << 20), "UK0000",
       "cannot be decoded", ""},
      {"a JPEG cut short", jpeg.first(jpeg.size() / 2), "UK0000", "cannot be decoded", ""},
      {"a JPEG cut inside its picture data", jpeg.first(jpeg.size() - 4), "UK0000", "cut short",
       ""},
      // Up to the head of its one scan, of which the decoder would make a grey picture.
      {"a JPEG's heads alone", jpeg.first(jpeg.indexOf("\xFF\xDA") + 14), "UK0000", "cut short",
       ""},
      {"a JPEG with noise behind it", jpeg + Noise(1 << 20), "UK0000", "followed by", ""},
      {"a PNG with noise behind it", png + Noise(1000), "UK0000", "followed by", ""},
      {"a GIF", Picture({40, 30}, "GIF"), "UK0000", "neither a JPEG nor a PNG", ""},
      {"a BMP", Picture({40, 30}, "BMP"), "UK0000", "neither a JPEG nor a PNG", ""},
      {"an SVG", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)", "UK0000",
       "neither a JPEG nor a PNG", ""},
      {"nothing", "", "UK0000", "neither a JPEG nor a PNG", ""},
      {"more than 2 MB", jpeg + Noise(2 << 20), "PH1000", "too large", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const QByteArray reply = Call(ann_, "/player/update/picture", {{"picture", c.bytes}});
    if (PruvelHelper::Holds<dto::ErrorResponseDto>(reply)) {
      const auto refusal = PruvelHelper::deserialize<dto::ErrorResponseDto>(reply);
      EXPECT_EQ(refusal->code.toStdString(), c.code) << refusal->message.toStdString();
      EXPECT_THAT(refusal->message.toStdString(), testing::HasSubstr(c.reason));
      continue;
    }
    EXPECT_STREQ(c.code, "") << "it was kept";
    const server::Reply served =
        Fetch(PruvelHelper::deserialize<dto::PlayerPictureDto>(reply)->picture);
    EXPECT_EQ(served.body, c.bytes);
    EXPECT_EQ(served.content_type.toStdString(), c.type);
    // Put back, for the refusals to leave it.
    Upload(png);
  }
  // Whatever was refused stored nothing and changed nothing.
  const QString now =
      Ask<dto::PlayerProfileResponseDto>(ann_, "/player/profile", {{"opponentId", ann_.publicId}})
          .opponentPictureUrl;
  EXPECT_EQ(Fetch(now).body, png);
}

}  // namespace
}  // namespace tavlin::test
