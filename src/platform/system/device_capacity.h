#pragma once

#include <QtGlobal>

namespace tavlin {

/// How much room the device has.
class IDeviceCapacity {
 public:
  virtual ~IDeviceCapacity() = default;

  /// Negative when unknown.
  virtual qint64 AvailableBytesInDataFolder() const = 0;
  virtual qint64 MemoryMegabytes() const = 0;
};

class DesktopDeviceCapacity final : public IDeviceCapacity {
 public:
  qint64 AvailableBytesInDataFolder() const override;
  qint64 MemoryMegabytes() const override;
};

}  // namespace tavlin
