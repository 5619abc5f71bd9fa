#pragma once

#include "ads/contracts/ad_records.h"
#include "ads/contracts/banner_layout.h"
#include "platform/ads/mediation_sdk.h"

/// Turns the mediation SDK's records into those of the ad contracts. An error that is made from an
/// ad unit is a failure to load, and one that is made from an ad a failure to display.
namespace tavlin::AppLovinConverter {

/// Throws for a network response in an unknown state.
WaterfallInfo CreateWaterfallInfo(const std::optional<Mediation::Waterfall>& waterfall);
AdInfo CreateAdInfo(const std::optional<Mediation::Ad>& ad);

AdRewardedInfo CreateRewardedAdInfo(const Mediation::Ad& ad);
AdInterstitialInfo CreateInterstitialAdInfo(const Mediation::Ad& ad);
AdBannerInfo CreateAdBannerInfo(const Mediation::Ad& ad);
/// With the height of that size, always in density-independent pixels.
AdBannerInfo CreateAdBannerInfo(const Mediation::Ad& ad, Ad::Size size, IMediationSdk& sdk);
AppLovinRevenueInfo CreateAdImpressionInfo(AdType format, const Mediation::Ad& ad);

AdRewardedError CreateRewardedAdError(const QString& ad_unit, const Mediation::Failure& failure);
AdRewardedError CreateRewardedAdError(const Mediation::Ad& ad, const Mediation::Failure& failure);
AdInterstitialError CreateInterstitialAdError(const QString& ad_unit,
                                              const Mediation::Failure& failure);
AdInterstitialError CreateInterstitialAdError(const Mediation::Ad& ad,
                                              const Mediation::Failure& failure);
AdBannerError CreateAdBannerError(const QString& ad_unit, const Mediation::Failure& failure);

int GetBannerAutoHeight(const IMediationSdk& sdk);
int GetBannerAdaptiveHeight(IMediationSdk& sdk);

}  // namespace tavlin::AppLovinConverter
