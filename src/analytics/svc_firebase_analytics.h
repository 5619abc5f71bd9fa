#pragma once

#include <memory>

#include "analytics/library/i_event_logger.h"
#include "analytics/library/parameter_list_pool.h"
#include "analytics/tracking_error_code.h"

namespace tavlin {

namespace dto {
struct UserInventoryResponseDto;
}
struct AppLovinRevenueInfo;

/// The game's one analytics service: turns its calls into the events and user properties of the
/// analytics library. It does nothing until it is given a logger. Main thread only.
class SvcFirebaseAnalytics {
 public:
  using OptionalText = analytics::OptionalText;

  static SvcFirebaseAnalytics& Instance();

  void Inject(std::shared_ptr<analytics::IEventLogger> eventLogger,
              std::shared_ptr<analytics::IParameterListPool> parameterListPool);

  void SetUserId(const OptionalText& userId, const OptionalText& loginService);
  void SetAdjustId(const OptionalText& adjustId);
  void SetLocale(const OptionalText& locale);
  void SetExperiment(const OptionalText& experiment);
  void SetUserInventory(const dto::UserInventoryResponseDto& inventory);

  void TrackNavigation(const OptionalText& current);
  void TrackNavigation(const OptionalText& current, const OptionalText& action);
  void TrackNavigation(const OptionalText& current, const OptionalText& action,
                       const OptionalText& origin);
  void TrackNavigationWithOrigin(const OptionalText& current, const OptionalText& origin);

  void TrackError(const QString& context, TrackingErrorCode errorCode, const OptionalText& data);
  /// Sends the first 200 characters, in two parameters.
  void TrackRegistration(const QString& registrationId);

  /// The partner's id for the player is sent nowhere.
  void TrackLogin(const QString& service, const OptionalText& partnerId);
  void TrackGuestLogin();

  void TrackAdvertisingBanner(const OptionalText& network, const OptionalText& adUnit);
  void TrackAdvertisingInterstitial(const OptionalText& network, const OptionalText& adUnit,
                                    const OptionalText& placement);
  void TrackAdvertisingRewarded(const OptionalText& network, const OptionalText& adUnit,
                                const OptionalText& placement);
  /// The one event that also goes to Firebase. Defined beside the record, in ads/ad_analytics.cpp.
  void TrackAdRevenue(const AppLovinRevenueInfo& info);

 private:
  /// Lends `log` a list that holds those of the parameters that are there.
  void WithParameters(auto log, auto... parameters);
  void TrackEvent(const QString& name, bool userAction, auto... parameters);
  void TrackDisplay(const OptionalText& network, const OptionalText& adUnit, auto log);

  std::shared_ptr<analytics::IEventLogger> eventLogger_;
  std::shared_ptr<analytics::IParameterListPool> parameterListPool_;
};

}  // namespace tavlin
