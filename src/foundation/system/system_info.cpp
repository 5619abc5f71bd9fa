#include "foundation/system/system_info.h"

#include <array>

#include "engine/core/random.h"
#include "engine/core/wiring.h"
#include "platform/system/device.h"

namespace tavlin {

QString ToString(TDeviceLayout layout) {
  static constexpr std::array kNames{"UNKNOWN", "PHONE", "TABLET", "DESKTOP", "HANDHELD"};
  return kNames.at(static_cast<size_t>(layout));
}

AndroidSystemInfo::AndroidSystemInfo() {
  const IDevice& device = Wiring::Get<IDevice>();
  operating_system_ = device.OperatingSystem();
  model_ = device.DeviceModel();
  country_ = device.LocaleCountry();
  language_ = device.LocaleLanguage();
}

QString AndroidSystemInfo::UDID() const { return Wiring::Get<IDevice>().UniqueIdentifier(); }

EditorSystemInfo::EditorSystemInfo() : udid_(Random::Guid().toString(QUuid::WithoutBraces)) {}

}  // namespace tavlin
