/*
 * Publishes each show as a request and keeps a video loaded by merging four triggers into one
 * listener that fetches. They are a back-off after a failed load, a pause after a failed display,
 * a pause after a video is hidden, and the first enabling.
 */
#include "ads/contracts/rewarded_controller.h"

#include "ads/contracts/reload_triggers.h"
#include "engine/core/log.h"
#include "engine/streams/operators.h"

namespace tavlin {

void RewardedController::Show(const QString& placement, const Reward& reward) {
  const QString impression_id = NewImpressionId();
  Log::Info("Show rewarded impression_id {0}", impression_id);
  requests_.OnNext({.Placement = placement, .Hash = impression_id, .Reward = reward});
}

void RewardedController::Enable(bool enabled) {
  enabled_ = enabled;
  if (enabled) switched_on_.OnNext({});
}

void RewardedController::InitializeController() {
  using Streams::Ticks;
  const auto triggers = Streams::Merge<Unit>({
      ReloadTriggers::AfterLoadFailure(Ticks(events_.fetch_error), Ticks(events_.fetched)),
      ReloadTriggers::AfterEnd(Ticks(events_.error)),
      ReloadTriggers::AfterEnd(Ticks(events_.hidden)),
      Streams::ObserveOnMainThread(Streams::First(switched_on_)),
  });
  Listen(triggers, this, [this] {
    // Checked when the trigger ticks, so a wait that began while enabled fetches nothing if videos
    // were disabled meanwhile.
    if (enabled_) adapter_.Fetch();
  });
  // The flag governs loading only: a request goes to the adapter even while videos are disabled.
  Listen(requests_, this, [this](const RewardedRequest& request) {
    adapter_.Show(request.Placement, request.Hash);
  });
}

}  // namespace tavlin
