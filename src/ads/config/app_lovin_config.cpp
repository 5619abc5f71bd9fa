// Starting the SDK, consent and the user's ids.
#include "ads/config/app_lovin_config.h"

#include <QCryptographicHash>

#include <ranges>

#include "ads/contracts/ad_exception.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/tasks.h"

namespace tavlin {
namespace {

// An empty id stays empty instead of becoming a hash, so SetIds can show which id is missing. Any
// other id gives 64 hex digits.
QString Digest(const QString& id) {
  if (id.isEmpty()) return {};
  return QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex();
}

}  // namespace

AppLovinConfig::AppLovinConfig(IMediationSdk& sdk, Settings settings)
    : sdk_(sdk), settings_(std::move(settings)), ceiling_optimization_(sdk) {
  // The base hook lets every load through at once.
  auto& partner = settings_.externalPartnerConfig;
  // InitializedCallback and the load methods use the hook without a null check, so one has to
  // exist from here on.
  if (!partner) partner = std::make_shared<ExternalPartnerConfig>();
}

void AppLovinConfig::InitializeAds(DeviceCapability::Category device_category) {
  // Set first, because PrepareAdUnits reads it through IsExcluded and IsNoBanner. The listeners
  // and settings also go in before Start, so that nothing the SDK does on starting comes ahead of
  // them.
  category_ = device_category;
  sdk_.OnInitialized.Add(
      this, [this] { PostToMainThread(Weak(this, &AppLovinConfig::InitializedCallback)); });
  TrackStates(sdk_.Interstitials());
  TrackStates(sdk_.RewardedVideos());
  ceiling_optimization_.InitializeAds();

  const bool verbose = settings_.LogLevel == LogLevelEnum::DEBUG;
  if (verbose) {
    Log::Error(
        "The ad configuration asks for verbose logging, but the ad library's own debug logging is "
        "not built in");
  }
  sdk_.SetDoNotSell(settings_.DoNotSell);
  sdk_.SetVerboseLogging(verbose);
  sdk_.Start(PrepareAdUnits());
}

// An excluded device gives an empty list, and a NoBanner device loses only the banner. Full-screen
// units also get a None state here, while a banner gets no state.
QStringList AppLovinConfig::PrepareAdUnits() {
  QStringList ad_units;
  if (IsExcluded()) return ad_units;
  if (!IsNoBanner() && !BannerAdUnit().isEmpty()) ad_units << BannerAdUnit();
  for (const QString& ad_unit : {InterstitialAdUnit(), RewardedAdUnit()}) {
    if (ad_unit.isEmpty()) continue;
    ad_units << ad_unit;
    SetState(ad_unit, {});
  }
  return ad_units;
}

void AppLovinConfig::InitializedCallback() {
  settings_.externalPartnerConfig->Init(settings_.LogLevel);
  // Runs the list backwards, after the partner's own Init: hooks given as A, B, C start as C, B,
  // A.
  for (const auto& hook : settings_.PostInitExternalPartnerConfigs | std::views::reverse) {
    hook->Init(*this, settings_.LogLevel);
  }
}

std::optional<bool> AppLovinConfig::IsConsentFormApplicable() const {
  const auto configuration = sdk_.Configuration();
  if (!configuration) return {};
  return configuration->consent_flow_user_geography == Mediation::Geography::Gdpr;
}

void AppLovinConfig::UpdateConsent() {
  const auto applicable = IsConsentFormApplicable();
  if (!applicable) return Log::Warning("Cannot update consent, you must initialize the sdk first");
  if (!*applicable) {
    return Log::Warning("Cannot update consent for this user because he is not in a GDPR country");
  }
  const qint64 now = Time::UnixMicroseconds();
  auto& pending = update_consent_last_request_;
  // A second request is dropped until the callback clears the stamp or the timeout has passed:
  // 9,999,999 microseconds after the first it is ignored, at 10,000,000 it goes through.
  if (pending && now - *pending < UpdateConsentTimeout) return;

  // Stamped before the form is asked for, so that a callback arriving during the call clears the
  // stamp and is not overwritten by it.
  pending = now;
  sdk_.ShowConsentFlowForExistingUser(Weak(this, [this](const std::optional<QString>& error) {
    update_consent_last_request_.reset();
    if (error) Log::Exception(AdException(Format("Cmp Error {0}", *error)));
  }));
}

void AppLovinConfig::SetIds(const Ids& ids) {
  if (ids.user_id.isEmpty() && ids.ad_id.isEmpty()) return sdk_.SetUserId("");
  // The separator stays even when one id is empty, so the position tells which digest is there: an
  // ad id alone gives "_-_" and then its digest. Hex digits can't contain the separator.
  sdk_.SetUserId(Digest(ids.user_id) + CustomDataSeparator + Digest(ids.ad_id));
}

}  // namespace tavlin
