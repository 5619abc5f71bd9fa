/*
 * Hashes the installation's identifier together with a purpose, so that each purpose has its own
 * lasting GUID.
 */
#include "platform/system/device_identifiers.h"

#include "engine/core/wiring.h"
#include "platform/system/device.h"

namespace tavlin {

QUuid InstallationGuid(const QString& purpose) {
  // Another purpose text gives another GUID, so changing one makes a known device look new.
  return QUuid::createUuidV5({}, Wiring::Get<IDevice>().UniqueIdentifier() + purpose);
}

std::optional<QString> DesktopDeviceIdentifiers::GetAndroidId() {
  constexpr int kDigits = 16;
  return InstallationGuid("aid").toString(QUuid::Id128).left(kDigits);
}

// Calls back before it returns, and ignores the failure callback.
void DesktopDeviceIdentifiers::LookUp(Kind kind, OnSuccess on_success, OnFailure) {
  on_success(InstallationGuid(ToText(kind)).toString(QUuid::WithoutBraces));
}

}  // namespace tavlin
