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
  EXPECT_EQ(LookUpAbc(""), Category::Excluded);
  platform.device().app_version = "2.0.0";
  EXPECT_EQ(LookUpAbc(""), Category::Other);
  EXPECT_EQ(LookUpAbc("0309 90015098"), Category::Other);
}

}  // namespace
}  // namespace tavlin::test
