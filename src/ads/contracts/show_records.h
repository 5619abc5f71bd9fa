#pragma once

#include "ads/contracts/ad_records.h"

/// The game's requests to show an ad, and the results that are tied to them. `Hash` is the
/// impression id of one show, and `Id` its number.
namespace tavlin {

/// A new impression id: a random GUID in its 36-character form.
QString NewImpressionId();

/// What the game promises for a video. It travels with the request and nothing interprets it.
struct Reward {
  QString ToString() const;

  int Amount = 0;
  QString Type;
};

struct RewardedRequest {
  QString ToString() const;

  bool HasValue = false;
  QString Placement;
  QString Hash;
  tavlin::Reward Reward;
  int Id = 0;
};

struct RewardedInfo {
  static RewardedInfo Build(const RewardedRequest& request, const AdRewardedInfo& info);
  static RewardedInfo Build(const AdRewardedInfo& info);
  QString ToString() const;

  QString AdUnit;
  QString Placement;
  QString Hash;
  tavlin::Reward Reward;
  tavlin::AdInfo AdInfo;
  tavlin::WaterfallInfo WaterfallInfo;
};

struct RewardedError {
  QString ToString() const;

  RewardedInfo AdInfo;
  QString Error;
};

struct InterstitialRequest {
  QString ToString() const;

  bool HasValue = false;
  QString Placement;
  QString Hash;
  int Id = 0;
};

struct InterstitialErrorInfo {
  QString ToString() const { return "Ad.Services.Interstitial.InterstitialErrorInfo"; }

  bool HasValue = false;
  QString ErrorDescription;
  int ErrorCode = 0;
};

struct InterstitialInfo {
  static InterstitialInfo Build(const InterstitialRequest& request, const AdInterstitialInfo& info,
                                const std::optional<AdInterstitialError>& error = {});
  static InterstitialInfo Build(const AdInterstitialInfo& info,
                                const std::optional<AdInterstitialError>& error = {});
  QString ToString() const;

  QString AdUnit;
  QString Placement;
  QString Hash;
  tavlin::AdInfo AdInfo;
  tavlin::WaterfallInfo WaterfallInfo;
  /// Has a value only when the ad ended because it failed to display.
  InterstitialErrorInfo ErrorInfo;
};

struct InterstitialError {
  static InterstitialError Build(const InterstitialRequest& request,
                                 const AdInterstitialError& error);
  QString ToString() const;

  InterstitialInfo AdInfo;
  QString Error;
};

}  // namespace tavlin
