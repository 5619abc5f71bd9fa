#pragma once

#include <optional>

#include "platform/system/device.h"

namespace tavlin {

/// A Linux desktop. Its identifier is a stored random one, never the machine's own.
class DesktopDevice final : public IDevice {
 public:
  explicit DesktopDevice(QString identifier_path) : identifier_path_(std::move(identifier_path)) {}

  QString OperatingSystem() const override;
  QString SystemName() const override;
  QString SystemVersion() const override;
  QString DeviceModel() const override;
  QString UniqueIdentifier() override;
  QLocale Locale() const override;
  QString AppVersion() const override;
  QString BuildId() const override;
  bool IsInternetReachable() const override;
  void SetScreenSleepTimeout(int timeout) override;

 private:
  QString identifier_path_;
  QString identifier_;
  /// The screen saver's receipt while it is held off.
  std::optional<uint> inhibition_;
};

}  // namespace tavlin
