#pragma once

#include <QObject>

#include <atomic>
#include <mutex>

#include "analytics/library/batch/batch_packer.h"
#include "analytics/library/runtime/pending.h"
#include "analytics/library/storage/preferences.h"

namespace tavlin::analytics {

struct SerialisedBatch {
  QByteArray bytes;
  quint64 index = 0;
  /// A newer batch has started, so these bytes are final.
  bool finished = false;
};

/// The batch that is being filled, and the latest value of every user property. Any thread may
/// add to them.
class BatchManager : public QObject {
 public:
  BatchManager(Preferences& preferences, QString applicationIdentifier,
               std::vector<UserPropertyT> initialUserProperties);

  void AddEvent(CustomEventT event) { Append(&BatchT::custom_events, std::move(event)); }
  void AddEvent(AdvertisementDisplayEventT event) {
    Append(&BatchT::advertisement_displays, std::move(event));
  }
  void AddEvent(AdvertisementRevenueEventT event) {
    Append(&BatchT::advertisement_revenues, std::move(event));
  }
  void AddEvent(LoginEventT event) { Append(&BatchT::logins, std::move(event)); }
  void AddEvent(UserActivityEventT event) { Append(&BatchT::user_activities, event); }

  /// A new value reaches this batch as a change, and the later ones in their snapshot.
  void AddUserProperty(const UserPropertyT& property);
  /// Like `AddUserProperty`, but a first value joins this batch's snapshot instead.
  void AddStartUserProperty(const UserPropertyT& property);

  /// Serialises the batch, unless it holds no event. The next one starts if `createNext` asks for
  /// it or the bytes are more than `maxSizeToCreateNext`. Main thread only.
  std::optional<SerialisedBatch> PrepareBatchToWrite(bool createNext,
                                                     qsizetype maxSizeToCreateNext);

  /// Whether the batch holds something that its file does not. Serialising clears it, so that an
  /// event added during the write sets it again; so must a write that fails.
  bool DirtyWithFile() const { return dirtyWithFile_; }
  void MarkDirtyWithFile() { dirtyWithFile_ = true; }

  /// Every batch from now on says so.
  void ReportDiskError() { diskErrorReported_ = true; }

  const QString& ApplicationVersion() const { return applicationVersion_; }

 private:
  template <typename Record>
  void Append(std::vector<Record> BatchT::*list, Record record) {
    const std::scoped_lock lock(batchMutex_);
    (batch_.*list).push_back(std::move(record));
    dirtyWithFile_ = true;
  }

  Routine LearnIdentifier(UserPropertyType type, Pending<OptionalText> (*look_up)());

  // The caller of these holds the lock.
  void CreateNewBatch(quint64 index);
  void ChangeUserProperty(const UserPropertyT& property);
  bool HasEvents() const;
  DeviceStatusT GetDeviceStatus() const;

  Preferences& preferences_;
  const QString applicationIdentifier_;
  const QString applicationVersion_;
  const QString pseudoId_;
  const DeviceInfoT deviceInfo_;
  const std::optional<quint64> deviceAvailableBytes_;
  std::atomic<bool> diskErrorReported_ = false;
  std::atomic<bool> dirtyWithFile_ = false;

  std::timed_mutex batchMutex_;
  BatchT batch_;
  std::vector<UserPropertyT> runtimeUserProperties_;
  BatchPacker packer_;
};

}  // namespace tavlin::analytics
