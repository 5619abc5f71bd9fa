/*
 * Passes fetches on to the SDK once it has settled and shows the ad whose ad unit came back.
 * `ad_unit_fetched_` links the two: a load clears it and the `fetched` event fills it.
 */
#include "ads/mediation/app_lovin_rewarded_controller.h"

#include "engine/streams/operators.h"

namespace tavlin {

bool AppLovinRewardedController::IsReady() const {
  return !ad_unit_fetched_.isEmpty() && config_.IsRewardedReady(ad_unit_fetched_);
}

void AppLovinRewardedController::Show(const QString& placement, const QString& hash) {
  // Without a loaded ad there is no ad unit to report: the show is dropped without a word.
  if (Disposable().disposed() || ad_unit_fetched_.isEmpty()) return;
  events_.skipped.SkipUnlessShown(ad_unit_fetched_, [&] {
    // A known ad unit may have stopped being ready since its load; that case is the skip.
    const bool ready = config_.IsRewardedReady(ad_unit_fetched_);
    if (ready) config_.ShowRewarded(ad_unit_fetched_, placement, hash);
    return ready;
  });
}

void AppLovinRewardedController::InitializeController() {
  // Settling subscribes to `fetches_`, which replays its last value, and later fetches then pass
  // directly.
  const auto loads = Streams::Switch(initialized_.Settled(), [this](Unit) { return fetches_; });
  Listen(Streams::ObserveOnMainThread(loads), this, [this] {
    config_.LoadRewarded();
    ad_unit_fetched_.clear();
  });
  Listen(events_.fetched, this,
         [this](const AdRewardedInfo& info) { ad_unit_fetched_ = info.AdUnit; });
}

}  // namespace tavlin
