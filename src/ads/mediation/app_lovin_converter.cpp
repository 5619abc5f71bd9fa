/*
 * Builds the game's ad records from the SDK's ads and failures, with small private templates
 * shared by the formats. `Describe` fills the info of an ad and `ErrorOf` joins such an info to a
 * failure, while the public functions choose the record type and the source. Nothing is kept
 * between calls. A waterfall state or banner size that is not known throws, so callers must expect
 * that.
 */
#include "ads/mediation/app_lovin_converter.h"

#include <cmath>

#include "ads/contracts/ad_exception.h"

namespace tavlin::AppLovinConverter {
namespace {

using Mediation::Failure;
using Mediation::LoadState;

template <typename Info>
Info Describe(const Mediation::Ad& ad) {
  return {.AdUnit = ad.ad_unit,
          .WaterfallInfo = CreateWaterfallInfo(ad.waterfall),
          .AdInfo = CreateAdInfo(ad)};
}

template <typename Info>
AdError<Info> ErrorOf(Info info, const Failure& failure) {
  return {std::move(info), failure.message, failure.load_failure_info,
          static_cast<int>(failure.code), ToString(failure.code)};
}

// There is no ad here, so the waterfall comes from the failure and `AdInfo` keeps its defaults. A
// display failure goes through `Describe` instead and carries the waterfall of its ad.
template <typename Info>
AdError<Info> LoadError(const QString& ad_unit, const Failure& failure) {
  return ErrorOf(Info{.AdUnit = ad_unit, .WaterfallInfo = CreateWaterfallInfo(failure.waterfall)},
                 failure);
}

int HeightOf(Ad::Size size, IMediationSdk& sdk) {
  switch (size) {
    case Ad::Size::BannerAuto:
      return GetBannerAutoHeight(sdk);
    case Ad::Size::BannerAdaptive:
      return GetBannerAdaptiveHeight(sdk);
    case Ad::Size::Banner320X50:
      return 50;
    case Ad::Size::Banner300X250:
      return 250;
    case Ad::Size::Banner728X90:
      return 90;
  }
  // The switch has no `default`, so a value outside the listed sizes ends here instead of yielding
  // some height.
  throw AdException::OutOfRange("size", size);
}

}  // namespace

WaterfallInfo CreateWaterfallInfo(const std::optional<Mediation::Waterfall>& waterfall) {
  if (!waterfall) return {};
  // Two stock names become empty strings, so a name that is left in the record is one other than
  // these.
  WaterfallInfo info{.HasValue = true,
                     .Name = waterfall->name == "Default Waterfall" ? "" : waterfall->name,
                     .TestName = waterfall->test_name == "Control" ? "" : waterfall->test_name,
                     .LatencyMillis = waterfall->latency_millis};
  for (const LoadState state : waterfall->network_responses) {
    // Networks that were not attempted do not count: FailedToLoad, Loaded, NotAttempted gives a
    // `Length` of 2 with `FoundAd` set.
    if (state == LoadState::NotAttempted) continue;
    if (state != LoadState::Loaded && state != LoadState::FailedToLoad) {
      throw AdException::OutOfRange("loadState", state);
    }
    ++info.Length;
    info.FoundAd |= state == LoadState::Loaded;
  }
  return info;
}

AdInfo CreateAdInfo(const std::optional<Mediation::Ad>& ad) {
  if (!ad) return {};
  return {true, ad->network_name, ad->network_placement, ad->placement, ad->creative_id};
}

AdRewardedInfo CreateRewardedAdInfo(const Mediation::Ad& ad) {
  return Describe<AdRewardedInfo>(ad);
}

AdInterstitialInfo CreateInterstitialAdInfo(const Mediation::Ad& ad) {
  return Describe<AdInterstitialInfo>(ad);
}

AdBannerInfo CreateAdBannerInfo(const Mediation::Ad& ad) { return Describe<AdBannerInfo>(ad); }

AdBannerInfo CreateAdBannerInfo(const Mediation::Ad& ad, Ad::Size size, IMediationSdk& sdk) {
  AdBannerInfo info = CreateAdBannerInfo(ad);
  info.height = HeightOf(size, sdk);
  return info;
}

AppLovinRevenueInfo CreateAdImpressionInfo(AdType format, const Mediation::Ad& ad) {
  // The fields are filled by position, so this order must follow that of the record. Swapping two
  // neighbours of the same type would still compile.
  return {ad.ad_unit,   format,         ad.network_name, ad.network_placement,
          ad.placement, ad.creative_id, ad.revenue,      ad.revenue_precision};
}

AdRewardedError CreateRewardedAdError(const QString& ad_unit, const Failure& failure) {
  return LoadError<AdRewardedInfo>(ad_unit, failure);
}

AdRewardedError CreateRewardedAdError(const Mediation::Ad& ad, const Failure& failure) {
  return ErrorOf(CreateRewardedAdInfo(ad), failure);
}

AdInterstitialError CreateInterstitialAdError(const QString& ad_unit, const Failure& failure) {
  return LoadError<AdInterstitialInfo>(ad_unit, failure);
}

AdInterstitialError CreateInterstitialAdError(const Mediation::Ad& ad, const Failure& failure) {
  return ErrorOf(CreateInterstitialAdInfo(ad), failure);
}

AdBannerError CreateAdBannerError(const QString& ad_unit, const Failure& failure) {
  return LoadError<AdBannerInfo>(ad_unit, failure);
}

int GetBannerAutoHeight(const IMediationSdk& sdk) { return sdk.IsTablet() ? 90 : 50; }

int GetBannerAdaptiveHeight(IMediationSdk& sdk) {
  // Rounds down to whole pixels: 50.9 becomes 50.
  return static_cast<int>(std::floor(sdk.Banners().AdaptiveHeight(IBannerAds::kFullWidth)));
}

}  // namespace tavlin::AppLovinConverter
