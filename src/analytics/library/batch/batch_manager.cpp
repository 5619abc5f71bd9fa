/*
 * Gathers analytics data into one current batch and packs it for writing. Properties enter through
 * the two `Add` methods, which lock `batchMutex_`, and are kept in `runtimeUserProperties_` as
 * well, from which each new batch starts. `PrepareBatchToWrite` takes the same lock, packs the
 * batch and, when it is to be closed, opens the next one under the following index.
 */
#include "analytics/library/batch/batch_manager.h"

#include <algorithm>

#include "analytics/library/batch/device_helper.h"
#include "analytics/library/runtime/android.h"
#include "analytics/library/runtime/guid_helper.h"
#include "analytics/library/runtime/log_helper.h"
#include "analytics/library/runtime/time_helper.h"
#include "analytics/library/storage/storage_helper.h"
#include "engine/core/wiring.h"
#include "platform/system/device.h"

namespace tavlin::analytics {
namespace {

constexpr std::chrono::milliseconds kLockTimeout(2000);

// The pointer goes into the vector, so it must not be used after an element is added.
UserPropertyT* FindSameProperty(std::vector<UserPropertyT>& list, const UserPropertyT& property) {
  const auto found = std::ranges::find_if(list, [&](const UserPropertyT& other) {
    return other.type == property.type && other.key == property.key;
  });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

BatchManager::BatchManager(Preferences& preferences, QString applicationIdentifier,
                           std::vector<UserPropertyT> initialUserProperties)
    : preferences_(preferences),
      applicationIdentifier_(std::move(applicationIdentifier)),
      applicationVersion_(Wiring::Get<IDevice>().AppVersion()),
      pseudoId_(GuidHelper::GetDevicePseudoId(preferences.Guid())),
      deviceInfo_(DeviceHelper::CreateDeviceInfo()),
      deviceAvailableBytes_(StorageHelper::AvailableBytesInPersistentDataPath()),
      runtimeUserProperties_(std::move(initialUserProperties)) {
  CreateNewBatch(preferences_.CurrentBatchIndex());
  AddStartUserProperty({UserPropertyType::Aid, Android::GetAndroidId()});
  StartRoutine(this, LearnIdentifier(UserPropertyType::LocalId, Android::GetPersistentUuidAsync));
  StartRoutine(this, LearnIdentifier(UserPropertyType::Amid, Android::GetAmidAsync));
  StartRoutine(this, LearnIdentifier(UserPropertyType::Asid, Android::GetAppSetIdAsync));
  StartRoutine(this, LearnIdentifier(UserPropertyType::Gaid, Android::GetGaidAsync));
}

// Runs on after the constructor has returned, so an identifier may arrive when the first batch is
// already closed. A lookup that ends without a value is still recorded, with the value empty.
Routine BatchManager::LearnIdentifier(UserPropertyType type, Pending<OptionalText> (*look_up)()) {
  try {
    const OptionalText value = co_await look_up();
    AddStartUserProperty({type, value});
  } catch (const std::exception&) {
    // Ignored: many devices lack one identifier or another, and batches go out without it.
  }
}

void BatchManager::AddUserProperty(const UserPropertyT& property) {
  const std::scoped_lock lock(batchMutex_);
  ChangeUserProperty(property);
}

void BatchManager::AddStartUserProperty(const UserPropertyT& property) {
  const std::scoped_lock lock(batchMutex_);
  // A property that is already known cannot be added as a starting value again, so it is recorded
  // as a change.
  if (FindSameProperty(runtimeUserProperties_, property)) return ChangeUserProperty(property);
  runtimeUserProperties_.push_back(property);
  batch_.user_properties.push_back(property);
  dirtyWithFile_ = true;
}

// Takes no lock, so callers must hold `batchMutex_`. If a value goes from 1 to 2, this batch keeps
// 1 as its start and gains a timed change to 2, while the next batch starts with 2. Setting 2
// again records nothing.
void BatchManager::ChangeUserProperty(const UserPropertyT& property) {
  if (UserPropertyT* known = FindSameProperty(runtimeUserProperties_, property)) {
    if (known->value == property.value) return;
    known->value = property.value;
  } else {
    runtimeUserProperties_.push_back(property);
  }
  batch_.user_property_changed.push_back({property, TimeHelper::GetTs()});
  dirtyWithFile_ = true;
}

std::optional<SerialisedBatch> BatchManager::PrepareBatchToWrite(bool createNext,
                                                                 qsizetype maxSizeToCreateNext) {
  // A deadline on the system clock, because ThreadSanitizer cannot see the other timed waits.
  const std::unique_lock lock(batchMutex_, std::chrono::system_clock::now() + kLockTimeout);
  if (!lock) {
    LogHelper::LogError("[Vintor] - BatchManager - Locked mutex");
    return std::nullopt;
  }
  // Changed properties alone do not cause a write; they stay in the batch until an event joins
  // them.
  if (!HasEvents()) return std::nullopt;

  batch_.device_status = GetDeviceStatus();
  batch_.save_ts = TimeHelper::GetTs();
  SerialisedBatch serialised{packer_.Pack(batch_), batch_.batch_index};
  // Cleared only after packing, so an exception from `Pack` leaves the batch marked as unwritten.
  dirtyWithFile_ = false;
  // With a limit of 1000, a batch of 1000 bytes stays open and is packed again next time under the
  // same index, with all it held before. At 1001 bytes it is closed.
  if (!createNext && serialised.bytes.size() <= maxSizeToCreateNext) return serialised;

  try {
    // Stored first because the next line reads it back: after batch 7 the new one is 8.
    preferences_.SetCurrentBatchIndex(serialised.index + 1);
    CreateNewBatch(preferences_.CurrentBatchIndex());
    serialised.finished = true;
  } catch (const std::exception&) {
    // Puts the index back, so that the batch in memory goes on under its own number. `finished` is
    // not set in this case.
    preferences_.SetCurrentBatchIndex(serialised.index);
    LogHelper::LogException(std::current_exception(),
                            "[Vintor] - BatchManager - PrepareBatchToWrite createNext");
  }
  return serialised;
}

// The lists not named here, such as the events and property changes, start empty. The new batch is
// built in full before it replaces the old one, so a failure while building loses no events.
void BatchManager::CreateNewBatch(quint64 index) {
  batch_ = {.application_id = applicationIdentifier_,
            .application_version = applicationVersion_,
            .device_pseudo_id = pseudoId_,
            .batch_index = index,
            .user_properties = runtimeUserProperties_,
            .creation_ts = TimeHelper::GetTs(),
            .device_info = deviceInfo_,
            .device_status = GetDeviceStatus()};
  dirtyWithFile_ = true;
}

// A new kind of event must be added here too, or a batch that holds nothing else is never written.
bool BatchManager::HasEvents() const {
  return !batch_.custom_events.empty() || !batch_.advertisement_displays.empty() ||
         !batch_.advertisement_revenues.empty() || !batch_.logins.empty() ||
         !batch_.user_activities.empty();
}

DeviceStatusT BatchManager::GetDeviceStatus() const {
  return DeviceHelper::GetDeviceStatus(preferences_, diskErrorReported_, deviceAvailableBytes_);
}

}  // namespace tavlin::analytics
