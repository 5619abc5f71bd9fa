#pragma once

#include <QObject>

#include "engine/streams/subject.h"

namespace tavlin {

/// Says how much advertising a device model can bear, from the list that ships with the app. The
/// answer is kept in the preferences, so the list is read once for each version of the app.
class DeviceCapability : public QObject {
 public:
  /// The list may hold other values; they count as `Other`.
  enum class Category { NoBanner = 0, Other = 1, Excluded = 9 };

  static constexpr auto DeviceCapabilityVersionKey = "kestra.performance.dv";
  static constexpr auto DeviceCapabilityResultKey = "kestra.performance.dl";
  static constexpr auto FileName = "deviceList.bin";

  DeviceCapability(QString streaming_assets_folder, QString device_model)
      : folder_(std::move(streaming_assets_folder)), device_model_(std::move(device_model)) {}

  /// Gives the category once, on the main thread, and at once when it is known.
  Stream<Category> GetDeviceCategory();
  std::optional<Category> GetDeviceCategorySync() const { return known_; }
  void SetDeviceClassificationSyncIfAvailable(std::optional<Category> known) { known_ = known; }

  /// The first four bytes of the MD5 digest, little-endian.
  static qint32 Hash(const QString& device);

 private:
  struct Scan;
  static Scan ScanList(const QString& path, const QString& model);

  void LoadFromFile();
  void Conclude(const Scan& scan);

  QString folder_;
  QString device_model_;
  std::optional<Category> known_;
  std::optional<Subject<Category>> loading_task_;
};

}  // namespace tavlin
