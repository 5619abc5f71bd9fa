/*
 * Starts the banner, interstitial and rewarded services and passes each ad's revenue on to two
 * receivers. `Init` runs the services first, then the SDK, then subscribes
 * `ForwardImpressionData`, which calls `Report` once for each receiver. The consent and debug
 * methods hand straight over to the installed ads objects.
 */
#include "ads/svc_ad_init.h"

#include "ads/ads_installer.h"
#include "ads/contracts/ad_exception.h"
#include "ads/svc_banner.h"
#include "ads/svc_interstitial_ads.h"
#include "ads/svc_rewarded_ads.h"
#include "analytics/svc_firebase_analytics.h"
#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "platform/attribution/attribution_sdk.h"

namespace tavlin {
namespace {

/// A receiver that fails costs neither the other one its report nor the stream its subscriber.
void Report(const QString& receiver, const AppLovinRevenueInfo& info, const auto& send) {
  // `send` runs before `Report` returns, so the lambdas passed in may capture `info` by reference.
  Log::Guarded([&] {
    try {
      send();
    } catch (const std::exception&) {
      // Nesting keeps the receiver's own exception and adds which receiver and which revenue it
      // concerned.
      std::throw_with_nested(AdException(Format("Bad revenue {0} {1}", receiver, info)));
    }
  });
}

}  // namespace

void SvcAdInit::Init() {
  // The flag is set before the work, so a call made from within `Init` returns at once instead of
  // subscribing everything twice.
  if (std::exchange(initialized_, true)) return;
  SvcBanner::Instance().Init();
  SvcInterstitialAds::Instance().Init();
  SvcRewardedAds::Instance().Init();
  AppLovinInstaller& adapter = AdsInstaller::Installed().adapter;
  // Comes after the three `Init` calls, so that their handlers are in place when the SDK starts.
  adapter.initialization.InitializeAds(false);
  adapter.impressions.Subscribe(this, &SvcAdInit::ForwardImpressionData);
}

bool SvcAdInit::IsConsentFormApplicable() const {
  return AdsInstaller::Installed().app_lovin_config.IsConsentFormApplicable().value_or(false);
}

void SvcAdInit::ShowYourConsent() { AdsInstaller::Installed().app_lovin_config.UpdateConsent(); }

void SvcAdInit::ShowDebug() { AdsInstaller::Installed().adapter.initialization.ShowSdkReport(); }

void SvcAdInit::ForwardImpressionData(const AppLovinRevenueInfo& info) {
  Report("Adjust", info, [&] {
    Wiring::Get<IAttributionSdk>().TrackAdRevenue({.source = "applovin_max_sdk",
                                                   .revenue = info.Revenue,
                                                   .currency = "USD",
                                                   .network = info.NetworkName,
                                                   .ad_unit = info.AdUnit,
                                                   .placement = info.Placement});
  });
  Report("Firebase", info, [&] { SvcFirebaseAnalytics::Instance().TrackAdRevenue(info); });
}

}  // namespace tavlin
