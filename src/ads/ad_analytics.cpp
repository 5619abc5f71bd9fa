// The analytics calls that take an ad's record, which the analytics layer below cannot see.

#include "ads/contracts/show_records.h"
#include "analytics/svc_firebase_analytics.h"
#include "analytics/tavlin_events.h"
#include "engine/core/wiring.h"
#include "platform/firebase/firebase.h"

namespace tavlin {
namespace {

// The event's name; the constants after it name its parameters. Google Analytics knows this event
// and most of these parameters by exactly these spellings, so renaming one would detach the
// figures from its ad reports.
constexpr char KeyFirebaseAdImpression[] = "ad_impression";
constexpr char KeyFirebaseAdPlatform[] = "ad_platform";
constexpr char KeyFirebaseAdSource[] = "ad_source";
constexpr char KeyFirebaseAdUnit[] = "ad_unit_name";
constexpr char KeyFirebaseAdFormat[] = "ad_format";
// Analytics reads the value as money only together with the currency, so the two must be sent as a
// pair.
constexpr char KeyFirebaseAdValue[] = "value";
constexpr char KeyFirebaseAdCurrency[] = "currency";
constexpr char KeyFirebaseAdPrecision[] = "precision";

}  // namespace

// Passes on the network and the ad unit only; the interstitial and rewarded calls add the
// placement.
void TavlinEvents::AdvertisingBanner(const AdBannerInfo& info) {
  SvcFirebaseAnalytics::Instance().TrackAdvertisingBanner(info.AdInfo.AdNetwork, info.AdUnit);
}

void TavlinEvents::AdvertisingInterstitial(const InterstitialInfo& info) {
  SvcFirebaseAnalytics::Instance().TrackAdvertisingInterstitial(info.AdInfo.AdNetwork, info.AdUnit,
                                                                info.Placement);
}

void TavlinEvents::AdvertisingRewarded(const RewardedInfo& info) {
  SvcFirebaseAnalytics::Instance().TrackAdvertisingRewarded(info.AdInfo.AdNetwork, info.AdUnit,
                                                            info.Placement);
}

// Reports one revenue record to two receivers, the event logger and Firebase. Each is checked on
// its own, so the absence of one does not keep the record from the other.
void SvcFirebaseAnalytics::TrackAdRevenue(const AppLovinRevenueInfo& info) {
  if (eventLogger_) {
    eventLogger_->AdvertisementRevenueEvent(
        info.AdUnit, info.AdFormat(), info.Revenue, info.Precision, info.Placement,
        info.NetworkName, info.NetworkPlacement, info.CreativeIdentifier, nullptr);
  }
  if (auto* firebase = Wiring::Find<IFirebase>()) {
    // The revenue is sent as it comes, with no conversion, and the currency is fixed, so the
    // record must already be in US dollars. The source is the network that supplied the ad, while
    // the platform is the mediation that chose it.
    firebase->LogEvent(KeyFirebaseAdImpression, {{KeyFirebaseAdPlatform, "AppLovin"},
                                                 {KeyFirebaseAdSource, info.NetworkName},
                                                 {KeyFirebaseAdUnit, info.AdUnit},
                                                 {KeyFirebaseAdFormat, info.AdFormat()},
                                                 {KeyFirebaseAdValue, info.Revenue},
                                                 {KeyFirebaseAdCurrency, "USD"},
                                                 {KeyFirebaseAdPrecision, info.Precision}});
  }
}

}  // namespace tavlin
