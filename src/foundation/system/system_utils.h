#pragma once

#include "engine/core/wiring.h"
#include "foundation/system/system_info.h"

/// The questions that the client asks about the device.
namespace tavlin::SystemUtils {

/// An `AndroidSystemInfo` made at the first use, unless another provider was wired before.
inline const ISystemInfo& SystemInfo() {
  Wiring::ProvideDefault<ISystemInfo, AndroidSystemInfo>();
  return Wiring::Get<ISystemInfo>();
}

inline QString GetDeviceBrand() { return SystemInfo().DeviceBrand(); }
inline QString GetDeviceFamily() { return SystemInfo().DeviceFamily(); }
inline QString GetDeviceLayout() { return ToString(SystemInfo().DeviceLayout()); }
inline QString GetDeviceVersion() { return SystemInfo().DeviceVersion(); }
inline QString GetOSName() { return SystemInfo().OSName(); }
inline QString GetOSVersion() { return SystemInfo().OSVersion(); }
inline QString GetUDID() { return SystemInfo().UDID(); }
inline QString GetLocaleCountry() { return SystemInfo().LocaleCountry(); }
inline QString GetLocaleLanguage() { return SystemInfo().LocaleLanguage(); }
inline bool IsRatingIsSupported() { return SystemInfo().IsRatingSupported(); }

}  // namespace tavlin::SystemUtils
