/*
 * Looks up device models in a binary list and checks the category that comes back. The fixture
 * writes a list from hex into the sandbox folder, asks for the model "abc" through two streams and
 * once directly, and returns the value on which they agree. An answer is kept for an app version,
 * so a test that needs a fresh read changes the version first. The last test compares the shipped
 * list with its source table.
 */
#include "ads/config/device_capability.h"

#include <gmock/gmock.h>

#include "support/fake_platform.h"
#include "support/stream_recorder.h"

namespace tavlin::test {
namespace {

using Category = DeviceCapability::Category;

class DeviceList : public testing::Test, public Sandbox {
 protected:
  /// The MD5 digest of "abc" starts with 90015098.
  Category LookUpAbc(std::optional<QByteArray> list_in_hex) {
    QFile file(folder() + "/deviceList.bin");
    // No list means no file at all, which is not the same as an empty list: that one is written as
    // a file of zero bytes.
    file.remove();
    if (list_in_hex && file.open(QIODevice::WriteOnly)) {
      file.write(QByteArray::fromHex(*list_in_hex));
      file.close();
    }
    DeviceCapability device(folder(), "abc");
    const StreamRecorder first(device.GetDeviceCategory()), second(device.GetDeviceCategory());
    Step(2);
    EXPECT_EQ(first.values, second.values);
    EXPECT_EQ(device.GetDeviceCategorySync(), first.values.at(0));
    return first.values.at(0);
  }

  FakePlatform platform{*this};
};

TEST_F(DeviceList, GivesTheFirstRecordWithTheRightLengthAndDigest) {
  AllowExceptions();
  // A record is a length byte, a class byte and four digest bytes. "abc" has length 3, so in the
  // second list 04 fails on the length, 90015099 on the digest, and 03 00 90015098 gives NoBanner
  // before the Excluded record is reached. A record cut short matches nothing.
  const std::pair<const char*, Category> cases[] = {
      {"", Category::Other},
      {"0409 90015098  0309 90015099  0300 90015098  0309 90015098", Category::NoBanner},
      {"0309 90015098  03", Category::Excluded},
      {"0100 00000000  0309 900150", Category::Other},
  };
  for (const auto& [list, category] : cases) {
    platform.device().app_version += ".1";
    EXPECT_EQ(LookUpAbc(list), category) << list;
  }
}

TEST_F(DeviceList, IsReadOnceForEachVersionUnlessItWasMissing) {
  AllowExceptions();
  EXPECT_EQ(LookUpAbc(std::nullopt), Category::Other);
  EXPECT_EQ(LookUpAbc("0309 90015098"), Category::Excluded);
  // The file is empty by now, but the version is the same, so the earlier answer stands.
  EXPECT_EQ(LookUpAbc(""), Category::Excluded);
  platform.device().app_version = "2.0.0";
  EXPECT_EQ(LookUpAbc(""), Category::Other);
  EXPECT_EQ(LookUpAbc("0309 90015098"), Category::Other);
}

// The list that ships with the app, against the table it is made from.
TEST_F(DeviceList, TheShippedListGivesEveryListedModelItsClass) {
  const std::map<QString, Category> kClasses{{"NoBanner", Category::NoBanner},
                                             {"Other", Category::Other},
                                             {"Excluded", Category::Excluded}};
  QFile table(TAVLIN_SOURCE_DIR "/tools/device_list.tsv");
  ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
  std::vector<std::pair<QString, Category>> models{{"Generic PC x86_64", Category::Other}};
  for (const QString& line : QString::fromUtf8(table.readAll()).split('\n')) {
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList fields = line.split('\t');
    ASSERT_EQ(fields.size(), 2) << line.toStdString();
    // `at` throws on a class name that the map lacks, so a typo in the table fails the test.
    models.emplace_back(fields[0], kClasses.at(fields[1]));
  }
  ASSERT_GT(models.size(), 10u);
  EXPECT_TRUE(
      std::ranges::any_of(models, [](const auto& m) { return m.second == Category::NoBanner; }));
  EXPECT_TRUE(
      std::ranges::any_of(models, [](const auto& m) { return m.second == Category::Excluded; }));

  for (const auto& [model, category] : models) {
    platform.device().app_version += ".1";
    DeviceCapability device(":/assets/config", model);
    const StreamRecorder found(device.GetDeviceCategory());
    Step(2);
    ASSERT_EQ(found.values.size(), 1u) << model.toStdString();
    EXPECT_EQ(found.values[0], category) << model.toStdString();
  }
}

}  // namespace
}  // namespace tavlin::test
