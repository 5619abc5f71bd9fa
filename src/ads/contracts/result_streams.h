#pragma once

#include "ads/contracts/adapter_streams.h"
#include "ads/contracts/show_request_stream.h"

/// The adapter's events as the game hears them: each tied to the show request that it answers,
/// and at most once for a request. Loaded ads answer no request.
namespace tavlin {

using IRewardedShownStream = Stream<RewardedInfo>;
using IRewardedCompletedStream = Stream<RewardedInfo>;
using IRewardedHiddenStream = Stream<RewardedInfo>;
using IRewardedErrorStream = Stream<RewardedError>;
using IRewardedFetchedStream = Stream<RewardedInfo>;

struct RewardedStreams {
  RewardedStreams(const IShowRewardedStream& requests, const AdRewardedStreams& adapter);

  IRewardedShownStream shown;
  IRewardedCompletedStream completed;
  IRewardedHiddenStream hidden;
  /// A failure to display.
  IRewardedErrorStream error;
  IRewardedFetchedStream fetched;
};

using IInterstitialShownStream = Stream<InterstitialInfo>;
using IInterstitialHiddenStream = Stream<InterstitialInfo>;
using IInterstitialErrorStream = Stream<InterstitialError>;
using IInterstitialFetchedStream = Stream<InterstitialInfo>;

struct InterstitialStreams {
  InterstitialStreams(const IShowInterstitialStream& requests,
                      const AdInterstitialStreams& adapter);

  IInterstitialShownStream shown;
  /// The ad was closed, or failed to display.
  IInterstitialHiddenStream hidden;
  /// The first failure to load after a request, whether or not its ad was displayed.
  IInterstitialErrorStream error;
  IInterstitialFetchedStream fetched;
};

}  // namespace tavlin
