#include "foundation/system/system_info.h"

#include <array>

#include "engine/core/random.h"
#include "engine/core/wiring.h"
#include "platform/system/device.h"

namespace tavlin {
namespace {

/// A fact that is unknown is reported as empty. A null text would be left out of a request.
QString Present(const QString& text) { return text.isNull() ? "" : text; }

}  // namespace

QString ToString(TDeviceLayout layout) {
  static constexpr std::array kNames{"UNKNOWN", "PHONE", "TABLET", "DESKTOP", "HANDHELD"};
  return kNames.at(static_cast<size_t>(layout));
}

AndroidSystemInfo::AndroidSystemInfo() {
  const IDevice& device = Wiring::Get<IDevice>();
  operating_system_ = device.OperatingSystem();
  model_ = device.DeviceModel();
  country_ = Present(device.LocaleCountry());
  language_ = device.LocaleLanguage();
}

QString AndroidSystemInfo::Word(const QString& text, int index) {
  return Present(text.section(' ', index, index));
}

QString AndroidSystemInfo::UDID() const { return Wiring::Get<IDevice>().UniqueIdentifier(); }

EditorSystemInfo::EditorSystemInfo() : udid_(Random::Guid().toString(QUuid::WithoutBraces)) {}

}  // namespace tavlin
