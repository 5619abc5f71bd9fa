#pragma once

#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace tavlin {

/// The identifiers by which analytics recognise a device.
class IDeviceIdentifiers {
 public:
  enum class Kind { kAppSetId, kGaid, kAmid, kPersistentUuid };

  using OnSuccess = std::function<void(const std::optional<QString>& identifier)>;
  using OnFailure = std::function<void(const QString& message)>;

  virtual ~IDeviceIdentifiers() = default;

  virtual std::optional<QString> GetAndroidId() = 0;
  /// Answers on any thread, possibly before it returns.
  virtual void LookUp(Kind kind, OnSuccess on_success, OnFailure on_failure) = 0;
};

/// Derives them all from the installation's random identifier, so they say nothing of the machine
/// and never fail.
class DesktopDeviceIdentifiers final : public IDeviceIdentifiers {
 public:
  std::optional<QString> GetAndroidId() override;
  void LookUp(Kind kind, OnSuccess on_success, OnFailure on_failure) override;
};

/// A GUID that stays the same for one purpose in one installation.
QUuid InstallationGuid(const QString& purpose);

}  // namespace tavlin
