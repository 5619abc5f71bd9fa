#pragma once

#include "ads/contracts/ad_records.h"
#include "engine/core/log.h"
#include "engine/streams/subject.h"

/// The events of a mediation adapter, by ad format. All arrive on the main thread.
namespace tavlin {

/// The shows that were not passed to the SDK.
template <typename Info>
class AdSkippedStream : public Subject<Info> {
 public:
  void Skipped(const QString& ad_unit) const { this->OnNext({.AdUnit = ad_unit}); }

  /// Reports a skip when `show` returns false or throws: the game waits for each show to end.
  void SkipUnlessShown(const QString& ad_unit, const std::function<bool()>& show) const {
    bool shown = false;
    Log::Guarded([&] { shown = show(); });
    if (!shown) Skipped(ad_unit);
  }
};

using IAdRewardedFetchedStream = Stream<AdRewardedInfo>;
using IAdRewardedFetchErrorStream = Stream<AdRewardedError>;
using IAdRewardedShownStream = Stream<AdRewardedInfo>;
using IAdRewardedErrorStream = Stream<AdRewardedError>;
using IAdRewardedCompletedStream = Stream<AdRewardedInfo>;
using IAdRewardedHiddenStream = Stream<AdRewardedInfo>;
using IAdRewardedClickedStream = Stream<AdRewardedInfo>;
using IAdRewardedSkippedStream = AdSkippedStream<AdRewardedInfo>;

struct AdRewardedStreams {
  IAdRewardedFetchedStream fetched;
  IAdRewardedFetchErrorStream fetch_error;
  IAdRewardedShownStream shown;
  /// Failures to display.
  IAdRewardedErrorStream error;
  /// The reward was earned.
  IAdRewardedCompletedStream completed;
  IAdRewardedHiddenStream hidden;
  IAdRewardedClickedStream clicked;
  IAdRewardedSkippedStream skipped;
};

using IAdInterstitialCachedStream = Stream<AdInterstitialInfo>;
using IAdInterstitialErrorStream = Stream<AdInterstitialError>;
using IAdInterstitialShownStream = Stream<AdInterstitialInfo>;
using IAdInterstitialHiddenStream = Stream<AdInterstitialEnd>;
using IAdInterstitialClickedStream = Stream<AdInterstitialInfo>;
using IAdInterstitialSkippedStream = AdSkippedStream<AdInterstitialInfo>;

struct AdInterstitialStreams {
  IAdInterstitialCachedStream cached;
  /// Failures to load. A failure to display comes on `hidden`.
  IAdInterstitialErrorStream error;
  IAdInterstitialShownStream shown;
  IAdInterstitialHiddenStream hidden;
  IAdInterstitialClickedStream clicked;
  IAdInterstitialSkippedStream skipped;
};

using IAdBannerLoadedStream = Stream<AdBannerInfo>;
using IAdBannerErrorStream = Stream<AdBannerError>;
using IAdBannerClickedStream = Stream<AdBannerInfo>;

struct AdBannerStreams {
  IAdBannerLoadedStream loaded;
  IAdBannerErrorStream error;
  IAdBannerClickedStream clicked;
};

using IAppLovinAdImpressionStream = Stream<AppLovinRevenueInfo>;

}  // namespace tavlin
