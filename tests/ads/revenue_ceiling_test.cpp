/*
 * Tests the ceiling that is told to the SDK from the revenue of recent impressions, and the file
 * that carries those revenues over to the next launch. The file tests compare exact bytes and
 * damage them. The fixture pays impressions through the fake SDK and reads its call list;
 * `StartSdk` has to come first, as revenue paid before it is not counted.
 */
#include <gmock/gmock.h>

#include "ads/config/ceiling_data_optimization_delegate.h"
#include "ads/fake_mediation_sdk.h"
#include "support/fake_platform.h"
#include "support/file_size_limit.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Serialization = CeilingDataSerialization;

// Ad type, text length and UTF-8 text, a 64-bit display count, then the number of revenues and the
// revenues as 32-bit integers, all little-endian. A revenue is stored times 100000: 0.012 becomes
// 1200, or b0040000, and 0.000001 becomes 0.
const QByteArray kFirstEntry =
    QByteArray::fromHex("01 0200 c3a9 0b00000000000000 02 b0040000 00000000");
// Values that do not fit are clamped: NaN gives 0, 1e30 the largest 32-bit integer and minus
// infinity the smallest.
const QByteArray kSecondEntry =
    QByteArray::fromHex("02 0200 c3bc 0000000001000000 03 00000000 ffffff7f 00000080");

TEST(CeilingFile, IsWrittenByteForByte) {
  const CeilingDataMap data{{"é", {AdType::Interstitial, {0.012, 0.000001}, 11}},
                            {"ü", {AdType::Rewarded, {qQNaN(), 1e30, -qInf()}, 1ULL << 32}}};
  EXPECT_EQ(Serialization::Serialize(data), '\1' + kFirstEntry + kSecondEntry);
}

TEST(CeilingFile, KeepsTheEntriesBeforeAnyDamage) {
  Sandbox sandbox;
  sandbox.AllowExceptions();
  const CeilingDataMap first{{"é", {AdType::Interstitial, {0.012, 0}, 11}}};
  for (qsizetype kept = 0; kept < kSecondEntry.size(); ++kept) {
    EXPECT_EQ(Serialization::Deserialize('\1' + kFirstEntry + kSecondEntry.left(kept)), first);
  }
  // A repeated key counts as damage too: reading ends there, and the intact entry behind it is not
  // taken.
  EXPECT_EQ(Serialization::Deserialize('\1' + kFirstEntry + kFirstEntry + kSecondEntry), first);
  EXPECT_THAT(Serialization::Deserialize('\2' + kFirstEntry), IsEmpty());
  EXPECT_THAT(Serialization::Deserialize({}), IsEmpty());
}

TEST(CeilingFile, IsDeletedWhenASaveFails) {
  const Sandbox sandbox;
  const Serialization file(sandbox.folder());
  const CeilingDataMap data{{"é", {AdType::Interstitial, {0.012, 0}, 11}}};
  file.SerializeToFile(data);
  ASSERT_TRUE(QFile::exists(file.Path()));
  {
    // Four bytes are too few for the data, so the write fails midway. The complete file from the
    // first save is gone afterwards as well.
    const FileSizeLimit limit(4);
    file.SerializeToFile(data);
  }
  EXPECT_FALSE(QFile::exists(file.Path()));
  file.SerializeToFile(data);
  EXPECT_EQ(file.DeserializeFromFile(), data);
}

class RevenueCeiling : public testing::Test, public Sandbox {
 protected:
  RevenueCeiling() { delegate.InitializeAds(); }

  void StartSdk() {
    sdk.OnInitialized({});
    Step(2);
  }
  /// What the SDK is told after the last of the impressions.
  QStringList Pay(double revenue, int times = 1) {
    for (int i = 0; i < times; ++i) {
      // Drops the lines of the previous round, so that those of the last impression remain.
      sdk.Take();
      sdk.videos.OnRevenuePaid("video", {.revenue = revenue});
      Step(2, 0);
    }
    return sdk.Take();
  }

  FakePlatform platform{*this};
  FakeMediationSdk sdk;
  CeilingDataOptimizationDelegate delegate{sdk};
  Serialization file{folder()};
};

TEST_F(RevenueCeiling, FollowsTheBestOfTheLastFiftyImpressions) {
  EXPECT_THAT(Pay(9, 10), IsEmpty()) << "not counted before the file is read";
  StartSdk();
  Pay(0.012);
  EXPECT_THAT(Pay(qQNaN(), 8), IsEmpty());
  // The tenth counted impression is the first to set a value: the best revenue, 0.012, times 1400
  // is 16.8. The NaN ones count as impressions but not as the best.
  EXPECT_THAT(Pay(0.004), ElementsAre("video mCv4b=16.8"));
  // These forty make fifty, where 100000 is told in place of the computed value.
  EXPECT_THAT(Pay(0.001, 40), ElementsAre("video mCv4b=100000"));
  // The 0.012 has now left the last fifty. The best is 0.004, which would give 5.6, and the value
  // does not go below 10.
  EXPECT_THAT(Pay(0.001), ElementsAre("video mCv4b=10"));
  EXPECT_THAT(Pay(0.01), ElementsAre("video mCv4b=14"));
}

TEST_F(RevenueCeiling, CarriesOnFromItsFileAndSavesAfterTwentySeconds) {
  file.SerializeToFile({{"video", {AdType::Rewarded, {0.0123}, 12}}});
  ASSERT_TRUE(QFile::exists(folder() + "/kestra-cache/ads/c.bin"));
  StartSdk();
  // Twelve displays are on file, so the value is told at the start with no new impression: 0.0123
  // times 1400.
  EXPECT_THAT(sdk.Take(), ElementsAre("video mCv4b=17.22"));

  const auto saved_count_after = [this](double seconds) {
    clock().Advance(seconds);
    Pay(0.5);
    return file.DeserializeFromFile().at("video").DisplayCount;
  };
  // After 19 seconds the file still has its old count. At 24 seconds both new impressions are
  // saved, and the next twenty seconds bring no further save.
  EXPECT_EQ(saved_count_after(19), 12);
  EXPECT_EQ(saved_count_after(5), 14);
  EXPECT_EQ(saved_count_after(20), 14);
}

}  // namespace
}  // namespace tavlin::test
