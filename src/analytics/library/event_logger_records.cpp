/*
 * Turns calls into event records stamped with the current time, or into user properties, and hands
 * them to the batch manager. Parameters are converted on the spot, so the caller's list is not
 * needed afterwards. Calls that show the user at work also restart the period after which the next
 * activity mark is due.
 */
#include "analytics/library/batch/conversion_helper.h"
#include "analytics/library/event_logger.h"
#include "analytics/library/runtime/time_helper.h"

namespace tavlin::analytics {

using ConversionHelper::ConvertEventParameters;
using TimeHelper::GetTs;

void EventLogger::CustomEvent(const OptionalText& name, bool userAction,
                              const ParameterList* parameters) {
  // An event that the application raises by itself leaves the period running.
  if (userAction) ReportUserActivity();
  batchManager_.AddEvent(
      CustomEventT{name, ConvertEventParameters(parameters), userAction, GetTs()});
}

void EventLogger::BannerDisplay(const ParameterList* parameters) {
  // A banner has no location; it is passed as absent rather than as an empty text, because a batch
  // tells the two apart.
  AddDisplay(wire::Events::AdType::banner, std::nullopt, parameters);
}

void EventLogger::InterstitialDisplay(const OptionalText& postScreen,
                                      const ParameterList* parameters) {
  AddDisplay(wire::Events::AdType::interstitial, postScreen, parameters);
}

void EventLogger::RewardedDisplay(const OptionalText& videoType, const ParameterList* parameters) {
  AddDisplay(wire::Events::AdType::rewardedvideo, videoType, parameters);
}

// The three display events differ only in the type and in what the location holds: the screen that
// follows an interstitial, the video type of a rewarded ad, or nothing.
void EventLogger::AddDisplay(wire::Events::AdType type, const OptionalText& location,
                             const ParameterList* parameters) {
  batchManager_.AddEvent(
      AdvertisementDisplayEventT{type, location, ConvertEventParameters(parameters), GetTs()});
}

void EventLogger::AdvertisementRevenueEvent(
    const OptionalText& adUnit, const OptionalText& adFormat, double publisherRevenue,
    const OptionalText& precision, const OptionalText& placement, const OptionalText& networkName,
    const OptionalText& networkPlacement, const OptionalText& creativeID,
    const ParameterList* parameters) {
  // The fields are named because the call takes many texts of one type in another order: the
  // creative comes last among the texts there but third here. Designated initializers must follow
  // the order of the declaration.
  batchManager_.AddEvent(AdvertisementRevenueEventT{
      .adunit_id = adUnit,
      .adunit_format = adFormat,
      .creative_id = creativeID,
      .network_name = networkName,
      .network_placement = networkPlacement,
      .placement = placement,
      .publisher_revenue = publisherRevenue,
      .precision = precision,
      .parameters = ConvertEventParameters(parameters),
      .ts = GetTs(),
  });
}

void EventLogger::Login(const OptionalText& service, const ParameterList* parameters) {
  batchManager_.AddEvent(LoginEventT{service, ConvertEventParameters(parameters), GetTs()});
  ReportUserActivity();
}

// Runs when a full period has passed without a report. With a period of 20 seconds and a login at
// second 100, the mark is added in the first enabled frame after second 120. The behaviour has
// restarted the period before it raises the event; the report here does so for direct callers too.
void EventLogger::UserActivity() {
  batchManager_.AddEvent(UserActivityEventT{GetTs()});
  ReportUserActivity();
}

void EventLogger::SetUserId(const OptionalText& value) {
  batchManager_.AddUserProperty({UserPropertyType::UserId, value});
}

void EventLogger::SetAdid(const OptionalText& value) {
  batchManager_.AddUserProperty({UserPropertyType::AdId, value});
}

// The one property that carries a name of its own; the others are known by their type alone.
void EventLogger::SetCustomUserProperty(const NameValue& userProperty) {
  batchManager_.AddUserProperty(
      {UserPropertyType::Custom, ConversionHelper::ConvertValue(userProperty), userProperty.Name});
}

void EventLogger::SetGameLanguage(const OptionalText& language) {
  batchManager_.AddUserProperty({UserPropertyType::GameLanguage, language});
}

void EventLogger::SetExperiment(const OptionalText& experiment) {
  batchManager_.AddUserProperty({UserPropertyType::Experiment, experiment});
}

void EventLogger::SetLoginService(const OptionalText& value) {
  batchManager_.AddUserProperty({UserPropertyType::LoginService, value});
}

void EventLogger::SetStockCoins(int value) {
  batchManager_.AddUserProperty({UserPropertyType::StockCoins, qint64{value}});
}

// The conversion throws for a value outside the enumeration before any property is added.
void EventLogger::SetStopPub(StopPubType type) {
  batchManager_.AddUserProperty(
      {UserPropertyType::StopPub, static_cast<quint8>(ConversionHelper::ConvertStopPubType(type))});
}

}  // namespace tavlin::analytics
