/*
 * Ties the saving and sending of batches to the state of the application. Enabling starts one loop
 * each for batches, preferences and uploads, all under one stop token; disabling stops that token
 * and then saves what is still in memory. The behaviour's events for enabling, disabling and
 * pausing drive both, so either may run twice in a row, for instance when the application is
 * paused and then quits.
 */
#include "analytics/library/event_logger.h"

#include "analytics/library/event_logger_builder.h"
#include "analytics/library/runtime/log_helper.h"
#include "analytics/library/versions.h"
#include "engine/core/wiring.h"
#include "platform/storage/data_folder.h"

namespace tavlin::analytics {
namespace {

constexpr double kUserActivitySeconds = 20;
constexpr int kSaveDelay = 500;
constexpr int kStateDelay = 10;
constexpr TaskHelper::Rhythm kSendRhythm{.delayStart = 3000,
                                         .delayMin = 500,
                                         .delayMid = 5000,
                                         .delayMaxOnError = 30'000,
                                         .delayMaxOnBackoff = 300'000};

// Runs as the first member initializer, so that the log has its behaviour before the other members
// are built; lines logged earlier would be dropped.
AnalyticsBehaviour& AttachedBehaviour() {
  AnalyticsBehaviour& behaviour = AnalyticsBehaviour::GetInstance();
  LogHelper::Attach(&behaviour);
  return behaviour;
}

// An empty id adds no property at all, since a batch would tell an empty text from an absent one.
std::vector<UserPropertyT> InitialUserProperties(const QString& userId, const QString& adid) {
  std::vector<UserPropertyT> properties;
  if (!userId.isEmpty()) properties.push_back({UserPropertyType::UserId, userId});
  if (!adid.isEmpty()) properties.push_back({UserPropertyType::AdId, adid});
  return properties;
}

QString CollectorUrl(bool isProductionMode) {
  const auto& deployment = Wiring::Get<Deployment>();
  return isProductionMode ? deployment.production_url : deployment.development_url;
}

}  // namespace

// Members are built in the order in which the header declares them, and each is handed earlier
// ones: the uploader asks the batch manager for its version, and the saver takes the four before
// it. Keep that order when adding members.
EventLogger::EventLogger(const QString& apiKey, bool isProductionMode, const QString& userId,
                         const QString& adid)
    : analyticsBehaviour_(AttachedBehaviour()),
      files_(Wiring::Get<IDataFolder>().Path(), Wiring::Get<FileSystem>()),
      preferences_(files_),
      batchManager_(preferences_, Wiring::Get<Deployment>().application_identifier,
                    InitialUserProperties(userId, adid)),
      uploader_({CollectorUrl(isProductionMode), apiKey, batchManager_.ApplicationVersion()},
                files_, preferences_),
      saver_(files_, preferences_, batchManager_, uploader_) {
  analyticsBehaviour_.SetUserActivityMinDuration(kUserActivitySeconds);
  analyticsBehaviour_.OnUserActivityReport.Add(this, &EventLogger::UserActivity);
  analyticsBehaviour_.OnEnabled.Add(this, &EventLogger::Enable);
  analyticsBehaviour_.OnDisabled.Add(this, &EventLogger::Disable);
  analyticsBehaviour_.OnApplicationPaused.Add(
      this, [this](bool paused) { paused ? Disable() : Enable(); });
  files_.EnsureFolderForVersion(kSchemaVersion);
  uploader_.DeleteDelivered();
  Enable();
}

EventLogger::~EventLogger() {
  // Disable leaves the token stopped, so a logger that is already paused does not go through it
  // again here.
  if (!livingTokenSource_.stop_requested()) Disable();
  // Queued file work refers to the members.
  WaitForWorkers();
}

void EventLogger::Enable() {
  // Ends the loops of an earlier call first, so that a second call in a row replaces them instead
  // of doubling them. A stop source cannot be reset, hence the new one.
  livingTokenSource_.request_stop();
  livingTokenSource_ = {};
  const std::stop_token living = livingTokenSource_.get_token();

  TaskHelper::RunLoopTask(this, kSaveDelay, living, [this](int loopCount, std::stop_token stop) {
    return saver_.SaveBatchLoopAction(loopCount, std::move(stop));
  });
  TaskHelper::RunLoopTask(
      this, kStateDelay, living, [this](int) { saver_.SavePreferencesLoopAction(); },
      [this] { return saver_.HasPreferencesToSave(); });
  TaskHelper::RunLoopTask(this, kSendRhythm, living,
                          [this](std::stop_token stop, TaskHelper::TaskRhythmTarget& result) {
                            // The end index is asked for in each round, so that an upload only
                            // ever picks a batch below the first unsettled one at that moment.
                            return uploader_.SendBatchAsync(saver_.FirstUnsettledIndex(),
                                                            std::move(stop), result);
                          });
}

void EventLogger::Disable() {
  // The loops are told to stop first, and the saves are then called directly because no loop will
  // come round to them.
  livingTokenSource_.request_stop();
  saver_.SaveOpenBatch();
  saver_.SavePreferencesLoopAction();
}

}  // namespace tavlin::analytics
