/*
 * Installs the platform on a sandbox folder and uses it through the interfaces found in Wiring:
 * once across a restart on the same folder, once for the device's answers.
 */
#include "app/install_platform.h"

#include <gtest/gtest.h>

#include "engine/core/wiring.h"
#include "platform/storage/key_value_store.h"
#include "platform/system/device.h"
#include "support/sandbox.h"

namespace tavlin::test {
namespace {

TEST(InstallPlatform, ARelaunchFindsTheFolderUnlockedAndItsLastChangesSaved) {
  Sandbox sandbox;
  InstallPlatform(sandbox.folder());
  const QString identifier = Wiring::Get<IDevice>().UniqueIdentifier();
  Wiring::Get<IKeyValueStore>().SetString("playerId", "42");

  // Nothing has saved the value explicitly, so it must be on disk by the end of this call, and the
  // folder must be free for the second install.
  sandbox.ResetGlobals();
  InstallPlatform(sandbox.folder());
  EXPECT_EQ(Wiring::Get<IKeyValueStore>().GetString("playerId"), "42");
  EXPECT_EQ(Wiring::Get<IDevice>().UniqueIdentifier(), identifier);
}

TEST(InstallPlatform, TheDeviceAnswersWithoutADesktopSession) {
  const Sandbox sandbox;
  InstallPlatform(sandbox.folder());
  IDevice& device = Wiring::Get<IDevice>();
  device.SetScreenSleepTimeout(IDevice::kNeverSleep);
  // split keeps empty parts, so a doubled or trailing space would raise the count above 3.
  EXPECT_EQ(device.OperatingSystem().split(' ').size(), 3);
  EXPECT_EQ(device.OperatingSystem(), device.SystemName() + ' ' + device.SystemVersion());
  EXPECT_NE(device.DeviceModel(), "");
  EXPECT_EQ(device.AppVersion().count('.'), 2);
  // The answer depends on the machine; what the sandbox checks is that Qt does not complain.
  device.IsInternetReachable();
}

}  // namespace
}  // namespace tavlin::test
