/*
 * Pairs the adapter's events with the show requests through StreamHelper, then builds from each
 * pair the record that the game receives. Every output is shared among its subscribers. Loaded ads
 * skip the pairing and are built from the adapter's record alone.
 */
#include "ads/contracts/result_streams.h"

#include "ads/contracts/stream_helper.h"

namespace tavlin {
namespace {

using StreamHelper::GetRequestResultStream;
using StreamHelper::GetRequestResultStreamB;

// Select sits inside Share, so the building of a record belongs to the shared part and is not
// repeated for each subscriber.
auto Shared(const auto& source, auto build) {
  return Streams::Share(Streams::Select(source, build));
}

// Unpacks the pair for the three streams that need no more than request and ad.
// RewardedInfo::Build is overloaded, so its bare name could not be passed to Shared.
RewardedInfo BuildRewarded(const std::pair<RewardedRequest, AdRewardedInfo>& pair) {
  return RewardedInfo::Build(pair.first, pair.second);
}

}  // namespace

// Each event kind is paired on its own, so one request can give a shown, a completed and a hidden
// record, all with the same placement, hash and reward.
RewardedStreams::RewardedStreams(const IShowRewardedStream& requests,
                                 const AdRewardedStreams& adapter)
    : shown(Shared(GetRequestResultStreamB(requests, adapter.shown), BuildRewarded)),
      completed(
          Shared(GetRequestResultStream(requests, adapter.completed, "Ad.Rewarded.AdRewardedInfo"),
                 BuildRewarded)),
      hidden(Shared(GetRequestResultStreamB(requests, adapter.hidden), BuildRewarded)),
      error(Shared(
          GetRequestResultStreamB(requests, adapter.error),
          [](const auto& pair) {
            const auto& [request, failure] = pair;
            // Only the error's text goes on to the game; its code and further details stay behind.
            return RewardedError{RewardedInfo::Build(request, failure.AdInfo), failure.Error};
          })),
      fetched(Shared(adapter.fetched, [](const auto& info) { return RewardedInfo::Build(info); })) {
}

InterstitialStreams::InterstitialStreams(const IShowInterstitialStream& requests,
                                         const AdInterstitialStreams& adapter)
    : shown(Shared(
          GetRequestResultStream(requests, adapter.shown, "Ad.Interstitial.AdInterstitialInfo"),
          [](const auto& pair) { return InterstitialInfo::Build(pair.first, pair.second); })),
      hidden(Shared(
          GetRequestResultStream(requests, adapter.hidden, "Ad.Interstitial.AdInterstitialEnd"),
          [](const auto& pair) {
            // The error is absent after a normal close, which leaves ErrorInfo without a value; a
            // failed display fills it in.
            return InterstitialInfo::Build(pair.first, pair.second.info, pair.second.error);
          })),
      error(Shared(
          GetRequestResultStream(requests, adapter.error, "Ad.Interstitial.AdInterstitialError"),
          [](const auto& pair) { return InterstitialError::Build(pair.first, pair.second); })),
      fetched(
          Shared(adapter.cached, [](const auto& info) { return InterstitialInfo::Build(info); })) {}

}  // namespace tavlin
