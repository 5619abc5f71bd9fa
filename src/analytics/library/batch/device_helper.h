#pragma once

#include "analytics/library/batch/records.h"
#include "analytics/library/storage/preferences.h"

/// What a batch says about the device. Main thread only.
namespace tavlin::analytics::DeviceHelper {

QString GetPlatformName();
DeviceInfoT CreateDeviceInfo();
DeviceStatusT GetDeviceStatus(const Preferences& preferences, bool diskErrorReported,
                              std::optional<quint64> deviceAvailableBytes);

}  // namespace tavlin::analytics::DeviceHelper
