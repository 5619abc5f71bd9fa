/*
 * Carries one video request at a time from `ShowAd` to a single callback. The request lives in
 * `pending_`; it is shown at once if a video is ready, or else waits on a timer that `SetReady`
 * can cut short. `Finish` and `GiveUp` both empty `pending_` before they call back, which is what
 * keeps a request from being answered twice.
 */
#include "ads/svc_rewarded_ads.h"

#include "ads/ads_installer.h"
#include "analytics/tavlin_events.h"
#include "engine/core/log.h"
#include "engine/streams/operators.h"
#include "engine/streams/sources.h"

namespace tavlin {
namespace {

constexpr double kWaitSeconds = 2;

// Turns each event of a stream into a fixed answer, so that streams of different types can be
// merged into one.
template <typename T>
Stream<bool> Meaning(bool ready, const Stream<T>& events) {
  return Streams::Select(events, [ready](const T&) { return ready; });
}

}  // namespace

void SvcRewardedAds::Init() {
  RegisterHandlers();
  AdsInstaller::Installed().services.rewarded.Enable(true);
}

void SvcRewardedAds::RegisterHandlers() {
  const AdsInstaller& ads = AdsInstaller::Installed();
  const AdRewardedStreams& events = ads.adapter.rewarded_events;
  // Gives listeners a starting state, because `SetReady` stays silent until the value changes.
  OnRewardedAvailable(false);
  Streams::Merge<bool>({Meaning(true, events.fetched), Meaning(false, events.fetch_error),
                        Meaning(false, events.error), Meaning(false, events.shown)})
      .Subscribe(this, &SvcRewardedAds::SetReady,
                 LogStreamError("rewardedAvailabilityStream error"));

  const RewardedStreams& results = ads.services.rewarded_results;
  results.shown.Subscribe(this, TavlinEvents::AdvertisingRewarded,
                          LogStreamError("rewardedShownStream error"));
  results.completed.Subscribe(
      this, [this](const RewardedInfo& info) { Finish(&PendingShow::on_completed, info); },
      LogStreamError("rewardedCompletedStream error"));
  results.hidden.Subscribe(
      this, [this](const RewardedInfo& info) { Finish(&PendingShow::on_hidden, info); },
      LogStreamError("rewardedHidden error"));
  results.error.Subscribe(
      this,
      [this](const RewardedError& error) {
        Log::Warning("OnRewardedError: error_code: {0} for {1}", error.Error, error.AdInfo.AdUnit);
        // A failed video is answered like one closed early, through the cancelled callback.
        Finish(&PendingShow::on_hidden, error.AdInfo);
      },
      LogStreamError("rewardedErrorStream error"));
  // A skip is reported inside `ShowAd`, whose caller may not be ready for an answer yet.
  Streams::ObserveOnMainThread(events.skipped).Subscribe(this, &SvcRewardedAds::GiveUp);
}

void SvcRewardedAds::ShowAd(const QString& placement, const Reward& reward,
                            ResultCallback rewarded_shown, ResultCallback rewarded_cancelled,
                            std::function<void()> rewarded_unavailable) {
  // The old timer must go before the request is replaced. If A asks at 0 s and B at 1.5 s, A's
  // timer would otherwise end B's wait after 0.5 s.
  StopWaiting();
  pending_ = {placement, reward, std::move(rewarded_shown), std::move(rewarded_cancelled),
              std::move(rewarded_unavailable)};
  if (CanShow()) return ShowOrGiveUp();
  waiting_ads_timer_ = Streams::Timer(kWaitSeconds)
                           .Subscribe(this, &SvcRewardedAds::ShowOrGiveUp,
                                      LogStreamError("SvcRewardedAds waitingAdsTimer error"));
}

void SvcRewardedAds::SetReady(bool ready) {
  // A failed fetch while nothing was ready changes nothing, so a waiting request keeps the rest of
  // its 2 s. Only a fall from ready to not ready ends the wait early.
  if (std::exchange(rewarded_ready_, ready) == ready) return;
  OnRewardedAvailable(ready);
  // Checked after the event, as a listener may itself have called `ShowAd`.
  if (!waiting_ads_timer_) return;
  if (!ready) return GiveUp();
  if (CanShow()) ShowOrGiveUp();
}

void SvcRewardedAds::StopWaiting() {
  if (waiting_ads_timer_) std::exchange(waiting_ads_timer_, {})->Dispose();
}

// A video still counts as ready while the adapter loads the next one, and the adapter drops a
// show then without a word. Such a show waits as one for which no video is ready.
bool SvcRewardedAds::CanShow() const {
  return rewarded_ready_ && AdsInstaller::Installed().adapter.rewarded.IsReady();
}

void SvcRewardedAds::ShowOrGiveUp() {
  // When the timer fires this is the last check: no video by now means the unavailable callback.
  if (!CanShow()) return GiveUp();
  StopWaiting();
  AdsInstaller::Installed().services.rewarded.Show(pending_.placement, pending_.reward);
}

void SvcRewardedAds::GiveUp() {
  StopWaiting();
  // The request is moved out first, so the callback can call `ShowAd` again without its new
  // request being wiped.
  if (const PendingShow show = std::exchange(pending_, {}); show.on_unavailable) {
    show.on_unavailable();
  }
}

// The first result wins: a video that was watched to the end is also reported as hidden.
void SvcRewardedAds::Finish(ResultCallback PendingShow::*callback, const RewardedInfo& info) {
  StopWaiting();
  // On completed and then hidden, the first call empties `pending_` and the second finds no
  // callback to run.
  if (const PendingShow show = std::exchange(pending_, {}); show.*callback) (show.*callback)(info);
}

}  // namespace tavlin
