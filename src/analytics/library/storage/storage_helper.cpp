/*
 * Asks the platform for the free space of the data folder.
 */
#include "analytics/library/storage/storage_helper.h"

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "platform/system/device_capacity.h"

namespace tavlin::analytics::StorageHelper {

std::optional<quint64> AvailableBytesInPersistentDataPath() {
  // Stays negative if the query throws, which then gives no value.
  qint64 bytes = -1;
  Log::Guarded([&] { bytes = Wiring::Get<IDeviceCapacity>().AvailableBytesInDataFolder(); });
  if (bytes < 0) return std::nullopt;
  return bytes;
}

}  // namespace tavlin::analytics::StorageHelper
