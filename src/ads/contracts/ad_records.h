#pragma once

#include <QString>

#include <optional>

#include "ads/contracts/text_form.h"

/// What a mediation adapter reports about an ad, without knowing why it was shown. A record that
/// is made with no arguments stands for missing details.
namespace tavlin {

enum class AdType { Banner, Interstitial, Rewarded, MRec };

struct AdInfo {
  QString ToString() const;

  bool HasValue = false;
  QString AdNetwork;
  QString NetworkPlacement;
  /// The name that the game gave to the show.
  QString Placement;
  QString CreativeIdentifier;
};

struct WaterfallInfo {
  QString ToString() const;

  bool HasValue = false;
  QString Name;
  QString TestName;
  qint64 LatencyMillis = 0;
  /// The number of networks that were tried.
  qint64 Length = 0;
  bool FoundAd = false;
};

/// An interstitial or a rewarded video.
template <AdType kType>
struct FullScreenAdInfo {
  QString ToString() const {
    return TextForm({{"AdUnit", AdUnit}, {"WaterfallInfo", WaterfallInfo}, {"AdInfo", AdInfo}});
  }

  QString AdUnit;
  tavlin::WaterfallInfo WaterfallInfo;
  tavlin::AdInfo AdInfo;
};

using AdRewardedInfo = FullScreenAdInfo<AdType::Rewarded>;
using AdInterstitialInfo = FullScreenAdInfo<AdType::Interstitial>;

struct AdBannerInfo {
  bool HasHeight() const { return height.has_value(); }
  int HeightInDp() const { return height.value_or(0); }
  int HeightInPixel() const;
  QString ToString() const;

  QString AdUnit;
  /// In density-independent pixels.
  std::optional<int> height;
  tavlin::WaterfallInfo WaterfallInfo;
  tavlin::AdInfo AdInfo;
};

/// A failure to load or to display the ad that `Info` describes.
template <typename Info>
struct AdError {
  QString ToString() const {
    return TextForm({{"AdInfo", AdInfo},
                     {"Error", Error},
                     {"ErrorInfo", ErrorInfo},
                     {"Code", Code},
                     {"CodeString", CodeString}});
  }

  Info AdInfo;
  QString Error;
  QString ErrorInfo;
  int Code = 0;
  QString CodeString;
};

using AdRewardedError = AdError<AdRewardedInfo>;
using AdInterstitialError = AdError<AdInterstitialInfo>;
using AdBannerError = AdError<AdBannerInfo>;

/// The end of an interstitial: it was closed, or it failed to display with `error`.
struct AdInterstitialEnd {
  QString ToString() const { return Format("({0}, {1})", info, error); }

  AdInterstitialInfo info;
  std::optional<AdInterstitialError> error;
};

/// One paid impression.
struct AppLovinRevenueInfo {
  static constexpr auto Banner = "banner";
  static constexpr auto Interstitial = "interstitial";
  static constexpr auto Rewarded = "rewarded";
  static constexpr auto MRec = "mrec";

  /// The constant above that goes with `AdType`. Throws an `Error` for an unknown type.
  QString AdFormat() const;
  QString ToString() const;

  QString AdUnit;
  tavlin::AdType AdType = tavlin::AdType::Banner;
  QString NetworkName;
  QString NetworkPlacement;
  QString Placement;
  QString CreativeIdentifier;
  double Revenue = 0;
  QString Precision;
};

}  // namespace tavlin
