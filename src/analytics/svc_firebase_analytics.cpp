/*
 * Turns the game's calls into events and user properties on an injected logger. The setters pass
 * their values straight to it, while events with parameters go through WithParameters, which
 * borrows a list from the pool, fills it, lends it to one logger call and gives it back.
 * TrackEvent leads there for custom events and TrackDisplay for ad displays. Calls made before
 * Inject are dropped, not queued, so a user property set too early has to be set again.
 */
#include "analytics/svc_firebase_analytics.h"

#include "engine/core/global.h"
#include "protocol/dto/inventory.h"

namespace tavlin {
namespace {

using analytics::NameValue;
using analytics::OptionalText;
using analytics::ParameterList;
using analytics::StopPubType;

// These texts are handed to the logger as they stand, so changing one renames the event or
// parameter in the reports.
const auto NavigationEvent = QStringLiteral("navigation");
const auto NavigationCurrentParam = QStringLiteral("current_screen");
const auto NavigationActionParam = QStringLiteral("action");
const auto OriginParam = QStringLiteral("origin_screen");
const auto AdvertisingADNetworkParam = QStringLiteral("ad_network");
const auto AdvertisingADUnit = QStringLiteral("ad_unit");
const auto ApplicationRegisterEvent = QStringLiteral("application_register");
const auto ApplicationRegistrationID1Param = QStringLiteral("registration_id_1");
const auto ApplicationRegistrationID2Param = QStringLiteral("registration_id_2");
const auto ErrorEvent = QStringLiteral("custom_error");
const auto ErrorContextParam = QStringLiteral("context");
const auto ErrorCodeParam = QStringLiteral("error_code");
const auto ErrorDataParam = QStringLiteral("error_data");

// Only the registration id is cut to this length; other texts are passed on uncut.
constexpr qsizetype kMaxParameterLength = 100;

// An absent value yields no parameter at all, whereas an empty text is kept.
std::optional<NameValue> UnlessAbsent(const QString& name, const OptionalText& value) {
  return value ? std::optional(NameValue(name, value)) : std::nullopt;
}

// Drops both kinds of nothing: an empty text matches QString(), and an absent value does not match
// it but is then dropped by UnlessAbsent.
std::optional<NameValue> UnlessEmpty(const QString& name, const OptionalText& value) {
  return value == QString() ? std::nullopt : UnlessAbsent(name, value);
}

// A permanent stop wins over a dated one. The date is not compared with the clock, so any value
// above 0 counts as Temporary.
StopPubType StopPubOf(const dto::UserInventoryResponseDto& inventory) {
  if (inventory.stopAds) return StopPubType::Permanent;
  return inventory.stopAdsUntil > 0 ? StopPubType::Temporary : StopPubType::None;
}

}  // namespace

SvcFirebaseAnalytics& SvcFirebaseAnalytics::Instance() { return Global<SvcFirebaseAnalytics>(); }

// The two belong together: only the logger is tested before use, so a logger must come with a
// pool.
void SvcFirebaseAnalytics::Inject(
    std::shared_ptr<analytics::IEventLogger> eventLogger,
    std::shared_ptr<analytics::IParameterListPool> parameterListPool) {
  eventLogger_ = std::move(eventLogger);
  parameterListPool_ = std::move(parameterListPool);
}

// The bodies of this and the next two templates stand here, so only calls in this file can use
// them. The list is a local that moves back to the pool after the call, so the logger must not
// keep the pointer it is lent.
void SvcFirebaseAnalytics::WithParameters(auto log, auto... parameters) {
  if (!eventLogger_) return;
  ParameterList list = parameterListPool_->GetItem();
  // Takes a plain NameValue too, which converts to a filled optional. The fold below calls it from
  // left to right, so the list keeps the order of the arguments.
  const auto add = [&](std::optional<NameValue> parameter) {
    if (parameter) list.push_back(std::move(*parameter));
  };
  (add(std::move(parameters)), ...);
  log(&list);
  parameterListPool_->FreeItem(std::move(list));
}

void SvcFirebaseAnalytics::TrackEvent(const QString& name, bool userAction, auto... parameters) {
  WithParameters([&](auto* list) { eventLogger_->CustomEvent(name, userAction, list); },
                 std::move(parameters)...);
}

void SvcFirebaseAnalytics::TrackDisplay(const OptionalText& network, const OptionalText& adUnit,
                                        auto log) {
  WithParameters(log, UnlessEmpty(AdvertisingADUnit, adUnit),
                 UnlessEmpty(AdvertisingADNetworkParam, network));
}

void SvcFirebaseAnalytics::SetUserId(const OptionalText& userId, const OptionalText& loginService) {
  if (!eventLogger_) return;
  eventLogger_->SetUserId(userId);
  eventLogger_->SetLoginService(loginService);
}

void SvcFirebaseAnalytics::SetAdjustId(const OptionalText& adjustId) {
  if (eventLogger_) eventLogger_->SetAdid(adjustId);
}

void SvcFirebaseAnalytics::SetLocale(const OptionalText& locale) {
  if (eventLogger_) eventLogger_->SetGameLanguage(locale);
}

void SvcFirebaseAnalytics::SetExperiment(const OptionalText& experiment) {
  if (eventLogger_) eventLogger_->SetExperiment(experiment);
}

void SvcFirebaseAnalytics::SetUserInventory(const dto::UserInventoryResponseDto& inventory) {
  if (!eventLogger_) return;
  eventLogger_->SetStockCoins(inventory.coinsCount);
  eventLogger_->SetCustomUserProperty({"stock_jokers", inventory.jokerCount});
  eventLogger_->SetStopPub(StopPubOf(inventory));
}

// Navigation parameters pass through neither UnlessAbsent nor UnlessEmpty, so each text an
// overload names stays in the list even when it is absent.
void SvcFirebaseAnalytics::TrackNavigation(const OptionalText& current) {
  TrackEvent(NavigationEvent, /*userAction=*/true, NameValue(NavigationCurrentParam, current));
}

void SvcFirebaseAnalytics::TrackNavigation(const OptionalText& current,
                                           const OptionalText& action) {
  TrackEvent(NavigationEvent, /*userAction=*/true, NameValue(NavigationCurrentParam, current),
             NameValue(NavigationActionParam, action));
}

void SvcFirebaseAnalytics::TrackNavigation(const OptionalText& current, const OptionalText& action,
                                           const OptionalText& origin) {
  TrackEvent(NavigationEvent, /*userAction=*/true, NameValue(NavigationCurrentParam, current),
             NameValue(NavigationActionParam, action), NameValue(OriginParam, origin));
}

// Has its own name because two texts already mean screen and action.
void SvcFirebaseAnalytics::TrackNavigationWithOrigin(const OptionalText& current,
                                                     const OptionalText& origin) {
  TrackEvent(NavigationEvent, /*userAction=*/true, NameValue(NavigationCurrentParam, current),
             NameValue(OriginParam, origin));
}

void SvcFirebaseAnalytics::TrackError(const QString& context, TrackingErrorCode errorCode,
                                      const OptionalText& data) {
  TrackEvent(ErrorEvent, /*userAction=*/false, NameValue(ErrorContextParam, context),
             NameValue(ErrorCodeParam, ToString(errorCode)), UnlessAbsent(ErrorDataParam, data));
}

// With an id of 250 characters the first parameter holds characters 1 to 100, the second 101 to
// 200, and the last 50 are dropped. With 100 or fewer, mid gives an empty text and the second
// parameter is left out.
void SvcFirebaseAnalytics::TrackRegistration(const QString& registrationId) {
  TrackEvent(ApplicationRegisterEvent, /*userAction=*/false,
             NameValue(ApplicationRegistrationID1Param, registrationId.left(kMaxParameterLength)),
             UnlessEmpty(ApplicationRegistrationID2Param,
                         registrationId.mid(kMaxParameterLength, kMaxParameterLength)));
}

// Goes to the logger's own login call with no list, so the pool is not touched.
void SvcFirebaseAnalytics::TrackLogin(const QString& service, const OptionalText&) {
  if (eventLogger_) eventLogger_->Login(service, nullptr);
}

void SvcFirebaseAnalytics::TrackGuestLogin() { TrackLogin("Guest", std::nullopt); }

void SvcFirebaseAnalytics::TrackAdvertisingBanner(const OptionalText& network,
                                                  const OptionalText& adUnit) {
  TrackDisplay(network, adUnit, [&](auto* list) { eventLogger_->BannerDisplay(list); });
}

// The placement is an argument of the logger's call and not a parameter in the list.
void SvcFirebaseAnalytics::TrackAdvertisingInterstitial(const OptionalText& network,
                                                        const OptionalText& adUnit,
                                                        const OptionalText& placement) {
  TrackDisplay(network, adUnit,
               [&](auto* list) { eventLogger_->InterstitialDisplay(placement, list); });
}

void SvcFirebaseAnalytics::TrackAdvertisingRewarded(const OptionalText& network,
                                                    const OptionalText& adUnit,
                                                    const OptionalText& placement) {
  TrackDisplay(network, adUnit,
               [&](auto* list) { eventLogger_->RewardedDisplay(placement, list); });
}

}  // namespace tavlin
