#pragma once

#include <QObject>

#include <stop_token>

#include "analytics/library/delivery/batch_saver.h"
#include "analytics/library/i_event_logger.h"
#include "analytics/library/runtime/analytics_behaviour.h"

namespace tavlin::analytics {

/// Turns calls into the records of a batch, and runs the loops that save and send batches while
/// the application is in the foreground.
class EventLogger final : public QObject, public IEventLogger {
 public:
  EventLogger(const QString& apiKey, bool isProductionMode, const QString& userId,
              const QString& adid);
  ~EventLogger() override;

  /// Start and stop the loops. Stopping writes the current batch to its file. A stopped logger
  /// still takes events, and keeps them in memory until the next start or stop.
  void Enable();
  void Disable();

  /// Adds a mark that the user is active.
  void UserActivity();
  /// Postpones the next such mark.
  void ReportUserActivity() { analyticsBehaviour_.ReportUserActivity(); }
  void ReportDiskFull() { batchManager_.ReportDiskError(); }

  void CustomEvent(const OptionalText& name, bool userAction,
                   const ParameterList* parameters) override;
  void BannerDisplay(const ParameterList* parameters) override;
  void InterstitialDisplay(const OptionalText& postScreen,
                           const ParameterList* parameters) override;
  void RewardedDisplay(const OptionalText& videoType, const ParameterList* parameters) override;
  void AdvertisementRevenueEvent(const OptionalText& adUnit, const OptionalText& adFormat,
                                 double publisherRevenue, const OptionalText& precision,
                                 const OptionalText& placement, const OptionalText& networkName,
                                 const OptionalText& networkPlacement,
                                 const OptionalText& creativeID,
                                 const ParameterList* parameters) override;
  void Login(const OptionalText& service, const ParameterList* parameters) override;

  void SetUserId(const OptionalText& value) override;
  void SetAdid(const OptionalText& value) override;
  void SetCustomUserProperty(const NameValue& userProperty) override;
  void SetGameLanguage(const OptionalText& language) override;
  void SetExperiment(const OptionalText& experiment) override;
  void SetLoginService(const OptionalText& value) override;
  void SetStockCoins(int value) override;
  void SetStopPub(StopPubType type) override;

 private:
  void AddDisplay(wire::Events::AdType type, const OptionalText& location,
                  const ParameterList* parameters);

  AnalyticsBehaviour& analyticsBehaviour_;
  const FileHelper files_;
  Preferences preferences_;
  BatchManager batchManager_;
  BatchUploader uploader_;
  BatchSaver saver_;
  /// Ends the running loops.
  std::stop_source livingTokenSource_;
};

}  // namespace tavlin::analytics
