/*
 * Asks the file system and the C library afresh at each call.
 */
#include "platform/system/device_capacity.h"

#include <unistd.h>

#include <QStorageInfo>

#include "engine/core/wiring.h"
#include "platform/storage/data_folder.h"

namespace tavlin {

qint64 DesktopDeviceCapacity::AvailableBytesInDataFolder() const {
  return QStorageInfo(Wiring::Get<IDataFolder>().Path()).bytesAvailable();
}

qint64 DesktopDeviceCapacity::MemoryMegabytes() const {
  // Widened first, as the byte count may not fit a long: 4194304 pages of 4096 bytes give 16384.
  return qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace tavlin
