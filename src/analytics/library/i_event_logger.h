#pragma once

#include "analytics/library/name_value.h"

namespace tavlin::analytics {

/// Whether, and why, the player sees no ads.
enum class StopPubType : quint8 { None, Permanent, Temporary, Buy, Gift };

/// Takes events and user properties for the collector, from any thread. `parameters` may be null,
/// and is copied before the call returns.
class IEventLogger {
 public:
  virtual ~IEventLogger() = default;

  virtual void CustomEvent(const OptionalText& name, bool userAction,
                           const ParameterList* parameters) = 0;
  virtual void BannerDisplay(const ParameterList* parameters) = 0;
  virtual void InterstitialDisplay(const OptionalText& postScreen,
                                   const ParameterList* parameters) = 0;
  virtual void RewardedDisplay(const OptionalText& videoType, const ParameterList* parameters) = 0;
  virtual void AdvertisementRevenueEvent(const OptionalText& adUnit, const OptionalText& adFormat,
                                         double publisherRevenue, const OptionalText& precision,
                                         const OptionalText& placement,
                                         const OptionalText& networkName,
                                         const OptionalText& networkPlacement,
                                         const OptionalText& creativeID,
                                         const ParameterList* parameters) = 0;
  virtual void Login(const OptionalText& service, const ParameterList* parameters) = 0;

  virtual void SetUserId(const OptionalText& value) = 0;
  virtual void SetAdid(const OptionalText& value) = 0;
  virtual void SetCustomUserProperty(const NameValue& userProperty) = 0;
  virtual void SetGameLanguage(const OptionalText& language) = 0;
  virtual void SetExperiment(const OptionalText& experiment) = 0;
  virtual void SetLoginService(const OptionalText& value) = 0;
  virtual void SetStockCoins(int value) = 0;
  /// Throws for a value that is not one of the enumeration's.
  virtual void SetStopPub(StopPubType type) = 0;
};

}  // namespace tavlin::analytics
