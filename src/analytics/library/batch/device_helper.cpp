/*
 * Gathers what a batch reports about its device, the lasting facts apart from the changing status,
 * from the device services and the stored batch indexes.
 */
#include "analytics/library/batch/device_helper.h"

#include "engine/core/wiring.h"
#include "platform/system/device.h"
#include "platform/system/device_capacity.h"

namespace tavlin::analytics::DeviceHelper {
namespace {

/// A desktop does not know of carrier networks.
wire::NetworkReachability Convert(bool reachable) {
  return reachable ? wire::NetworkReachability::ReachableViaLocalAreaNetwork
                   : wire::NetworkReachability::NotReachable;
}

}  // namespace

// Takes the text before the first space: "Windows 11" gives "Windows", and a name without a space
// is kept whole.
QString GetPlatformName() { return Wiring::Get<IDevice>().OperatingSystem().section(' ', 0, 0); }

DeviceInfoT CreateDeviceInfo() {
  const IDevice& device = Wiring::Get<IDevice>();
  return {.device_code = device.DeviceModel(),
          .os = device.OperatingSystem(),
          .platform = GetPlatformName(),
          .memory_size = Wiring::Get<IDeviceCapacity>().MemoryMegabytes(),
          .embrace_id = QString()};
}

DeviceStatusT GetDeviceStatus(const Preferences& preferences, bool diskErrorReported,
                              std::optional<quint64> deviceAvailableBytes) {
  // Reachability and indexes are read at the time of the call, the other two come from the caller.
  // The oldest index equals the current one when no earlier batch is pending.
  return {.device_available_bytes = deviceAvailableBytes,
          .disk_error_reported = diskErrorReported,
          .network_reachability = Convert(Wiring::Get<IDevice>().IsInternetReachable()),
          .last_unsent_batch_index = preferences.OldestBatchIndex(),
          .current_batch_index = preferences.CurrentBatchIndex()};
}

}  // namespace tavlin::analytics::DeviceHelper
