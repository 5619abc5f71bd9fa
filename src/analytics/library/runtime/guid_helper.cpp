/*
 * Names the device by its own identifier, or by the fallback if that identifier is shared by many
 * devices.
 */
#include "analytics/library/runtime/guid_helper.h"

#include "engine/core/wiring.h"
#include "platform/system/device.h"

namespace tavlin::analytics::GuidHelper {

bool IsBlacklisted(const QString& identifier) {
  return identifier == "cd9e459ea708a948d5c2f5a6ca8838cf";
}

QString GetDevicePseudoId(const QUuid& fallback) {
  const QString identifier = Wiring::Get<IDevice>().UniqueIdentifier();
  // Id128 writes the fallback as 32 hex digits without braces or hyphens; the prefix keeps such
  // names apart from real identifiers.
  return IsBlacklisted(identifier) ? "FB-" + fallback.toString(QUuid::Id128) : identifier;
}

}  // namespace tavlin::analytics::GuidHelper
