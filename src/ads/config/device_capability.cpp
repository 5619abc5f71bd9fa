/*
 * Looks up the device model in a list file and remembers the category, in known_ for this run and
 * in the preferences for this app version. GetDeviceCategory answers from those when it can.
 * Otherwise it starts one scan on a worker, and Conclude stores the result and passes it to all
 * who wait on loading_task_.
 */
#include "ads/config/device_capability.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include "ads/contracts/ad_exception.h"
#include "engine/core/log.h"
#include "engine/core/tasks.h"
#include "engine/core/wiring.h"
#include "platform/storage/key_value_store.h"
#include "platform/system/device.h"

namespace tavlin {

// Tells three empty results apart: fetched is false when the list can't be opened, failure alone
// is set when it is cut short, and neither when the model is not listed.
struct DeviceCapability::Scan {
  bool fetched = true;
  std::optional<Category> found;
  std::optional<QString> failure;
};

Stream<DeviceCapability::Category> DeviceCapability::GetDeviceCategory() {
  const auto& preferences = Wiring::Get<IKeyValueStore>();
  if (!known_ && preferences.HasKey(DeviceCapabilityVersionKey) &&
      preferences.GetString(DeviceCapabilityVersionKey) == Wiring::Get<IDevice>().AppVersion()) {
    // A missing result reads as Other, because Conclude stores the version alone when the scan
    // finds no category.
    known_ = static_cast<Category>(
        preferences.GetInt(DeviceCapabilityResultKey, static_cast<int>(Category::Other)));
  }
  if (known_) {
    return Stream<Category>([category = *known_](const Observer<Category>& observer) {
      observer.OnNext(category);
      observer.OnCompleted();
    });
  }
  if (!loading_task_) {
    // The subject exists before the scan starts, since Conclude sends to it. It replays its last
    // value, so callers who come during the scan or after it share the one scan.
    loading_task_.emplace(Replay::kLastValue);
    LoadFromFile();
  }
  return *loading_task_;
}

qint32 DeviceCapability::Hash(const QString& device) {
  const QByteArray digest = QCryptographicHash::hash(device.toUtf8(), QCryptographicHash::Md5);
  // A fixed byte order gives the same number on every processor, as the list requires.
  return qFromLittleEndian<qint32>(digest.constData());
}

// A record is the model's length, its category and its hash: 1, 1 and 4 bytes.
DeviceCapability::Scan DeviceCapability::ScanList(const QString& path, const QString& model) {
  constexpr qsizetype kRecordSize = 6;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {.fetched = false, .failure = Format("Cannot read {0}: {1}", path, file.errorString())};
  }
  const QByteArray list = file.readAll();
  const qint32 hash = Hash(model);
  for (qsizetype at = 0; at < list.size(); at += kRecordSize) {
    // In a list of 13 bytes, records start at 0 and 6, and the single byte at 12 is reported as
    // cut short. A match in the first two returns before that.
    if (list.size() - at < kRecordSize) return {.failure = Format("{0} is cut short", path)};
    // Both length and hash must match, so models of different length whose hashes collide stay
    // apart.
    if (static_cast<quint8>(list[at]) == model.size() &&
        qFromLittleEndian<qint32>(list.constData() + at + 2) == hash) {
      return {.found = static_cast<Category>(static_cast<quint8>(list[at + 1]))};
    }
  }
  return {};
}

void DeviceCapability::LoadFromFile() {
  auto& preferences = Wiring::Get<IKeyValueStore>();
  // Both keys go before the scan. An old result left behind would otherwise count for the new
  // version when the model is not found.
  preferences.DeleteKey(DeviceCapabilityVersionKey);
  preferences.DeleteKey(DeviceCapabilityResultKey);
  RunOnWorker(
      Worker::kPool, this,
      [path = QString(folder_ + '/' + FileName), model = device_model_] {
        return ScanList(path, model);
      },
      &DeviceCapability::Conclude);
}

void DeviceCapability::Conclude(const Scan& scan) {
  if (scan.failure) Log::Exception(AdException(*scan.failure));
  // Without a list nothing is stored, so that the next start tries again.
  if (scan.fetched) {
    auto& preferences = Wiring::Get<IKeyValueStore>();
    preferences.SetString(DeviceCapabilityVersionKey, Wiring::Get<IDevice>().AppVersion());
    if (scan.found) preferences.SetInt(DeviceCapabilityResultKey, static_cast<int>(*scan.found));
    preferences.Flush();
  }
  // Set before observers are told, so one that asks again from its callback gets the answer at
  // once.
  known_ = scan.found.value_or(Category::Other);
  loading_task_->OnNext(*known_);
  loading_task_->OnCompleted();
}

}  // namespace tavlin
