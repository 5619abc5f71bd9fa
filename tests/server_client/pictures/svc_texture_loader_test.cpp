/*
 * Loads pictures over the fixture's scripted HTTP replies and compares what the callbacks noted on
 * the shell, in order. A load that needs the network is answered only after a step; cached
 * pictures and refused addresses are answered within the call itself. Decoding limits and the
 * cache's size accounting are checked directly, without a download.
 */
#include "server_client/pictures/svc_texture_loader.h"

#include <QBuffer>

#include "server_client/data_services_fixture.h"
#include "server_client/pictures/memory_cache_storage.h"
#include "server_client/pictures/picture_decoder.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;

// The default width of 3 is the number that successful loads append to the caller's name, as in
// "first 3".
QByteArray Picture(const char* format, int width = 3) {
  QImage image(width, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  QBuffer buffer;
  EXPECT_TRUE(image.save(&buffer, format));
  return buffer.data();
}

struct TextureLoader : DataServicesTest {
  void Load(const QString& url, const QString& caller = {}) {
    loader.LoadTexture(
        url, [=, this](const QImage& image) { shell->calls << caller + ToText(image.width()); },
        [=, this](const QString& reason) { shell->calls << caller + reason; });
  }

  /// Loads the picture and tells whether that took a download.
  bool Downloads(const QString& name) {
    // Earlier requests must be forgotten, or the count would report a download for a picture
    // served from the cache.
    http.ClearRequests();
    Load("http://host/" + name);
    Step();
    return http.Count() > 0;
  }

  SvcTextureLoader& loader = SvcTextureLoader::Instance();
};

TEST_F(TextureLoader, CallersShareADownloadAndLaterOnesAreServedAtOnce) {
  http.Handle("", HttpReply(Picture("png")));
  Load("https://host/a", "first ");
  Load("https://host/a", "second ");
  Step();
  // No step follows this load, so "third 3" can only come from the cache.
  Load("https://host/a", "third ");
  EXPECT_THAT(TakeCalls(), ElementsAre("second 3", "first 3", "third 3"));
  EXPECT_EQ(http.Count(), 1);
}

TEST_F(TextureLoader, EveryWaiterHearsOfAFailureWhichIsNotCached) {
  const std::pair<HttpResponse, QString> kFailures[] = {
      {HttpReply("Not found", 404), "Not found"},
      {HttpFailure(HttpState::kAborted), "Aborted"},
      {HttpFailure(HttpState::kConnectionTimedOut), "ConnectionTimedOut"},
      {HttpFailure(HttpState::kTimedOut), "TimedOut"},
      {{.state = HttpState::kError}, "Error"},
  };
  for (const auto& [response, reason] : kFailures) {
    http.Script("", response);
    Load("http://host/a");
    Load("http://host/a");
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre(reason, reason));
  }
}

TEST_F(TextureLoader, FetchesWebAddressesOnly) {
  for (const char* url :
       {"file:///etc/passwd", "qrc:/a.png", "ftp://host/a", "http://", "a", "a"}) {
    // The refusal is expected without a step, and the address given twice is refused both times.
    Load(url);
    EXPECT_THAT(TakeCalls(), ElementsAre("UriException")) << url;
  }
  EXPECT_EQ(http.Count(), 0);
}

TEST_F(TextureLoader, DecodesOnlyPngAndJpegOfASaneSize) {
  EXPECT_EQ(DecodePicture(Picture("jpeg")).width(), 3);
  // The limit is inclusive: a side of exactly kMaxPictureSide decodes, one pixel more gives a null
  // image.
  EXPECT_EQ(DecodePicture(Picture("png", kMaxPictureSide)).width(), kMaxPictureSide);
  EXPECT_TRUE(DecodePicture(Picture("png", kMaxPictureSide + 1)).isNull());
  EXPECT_TRUE(DecodePicture(Picture("bmp")).isNull());
}

TEST_F(TextureLoader, TheCacheFollowsTheRemoteSettingsAndEvictsByAge) {
  const QByteArray picture = Picture("png");
  http.Handle("", HttpReply(picture));
  for (const char* name : {"a", "b", "c"}) Downloads(name);

  // Shrinking the limit to two pictures evicts nothing by itself, so "a" is still served. Storing
  // "d" then leaves only "c" and "d": "a" goes although it was just read, because age counts from
  // storing.
  Configure({{"cache.images.sizeBytes", ToText(2 * picture.size())}});
  EXPECT_FALSE(Downloads("a"));
  EXPECT_TRUE(Downloads("d"));
  EXPECT_FALSE(Downloads("c"));
  EXPECT_TRUE(Downloads("a"));

  Configure({{"cache.images.enabled", "false"}});
  EXPECT_TRUE(Downloads("a"));
}

TEST(PictureCache, CountsAnOverwrittenEntryOnceAndKeepsAnOversizedOneAlone) {
  Cache<int, char> cache(std::make_unique<MemoryCacheStorage<int, char>>(), 10);
  // Overwriting replaces the old size: 4 remains, not 3 + 4 = 7.
  cache.Put(1, 'a', 3);
  cache.Put(1, 'b', 4);
  EXPECT_EQ(cache.Size(), 4);
  EXPECT_EQ(cache.Get(1), 'b');

  // An entry larger than the whole limit pushes out the others and is still kept, so the space
  // left is 10 - 25 = -15. The next Put evicts it.
  cache.Put(2, 'c', 25);
  EXPECT_EQ(cache.Storage().Count(), 1);
  EXPECT_EQ(cache.Avail(), -15);
  cache.Put(3, 'd', 1);
  EXPECT_FALSE(cache.ContainsKey(2));
}

}  // namespace
}  // namespace tavlin::test
