/*
 * Runs the cycle of loading, showing and reloading interstitials. A load failure, the end of a
 * show, a change of `enabled_` and the start of the SDK all lead to `Reload`, and `ad_unit_` marks
 * whether there is an ad to show.
 */
#include "ads/mediation/app_lovin_interstitial_controller.h"

#include "ads/contracts/reload_triggers.h"
#include "engine/streams/operators.h"

namespace tavlin {

bool AppLovinInterstitialController::IsAdReadyToShow() const {
  return !ad_unit_.isEmpty() && config_.IsInterstitialReady(ad_unit_);
}

void AppLovinInterstitialController::Show(const QString& placement, const QString& hash) {
  if (Disposable().disposed()) return;
  // With no ad loaded the check fails and the ad unit passed on is empty.
  events_.skipped.SkipUnlessShown(ad_unit_, [&] {
    const bool ready = IsAdReadyToShow();
    if (ready) config_.ShowInterstitial(ad_unit_, placement, hash);
    return ready;
  });
}

void AppLovinInterstitialController::InitializeController() {
  using Streams::Ticks;
  const auto triggers = Streams::Merge<Unit>({
      ReloadTriggers::AfterLoadFailure(Ticks(events_.error), Ticks(events_.cached)),
      ReloadTriggers::AfterEnd(Ticks(events_.hidden)),
      Ticks(enabled_),
  });
  Listen(triggers, this, &AppLovinInterstitialController::Reload);
  Listen(initialized_.Settled(), this, [this] {
    started_ = true;
    Reload();
  });
  Listen(events_.cached, this, [this](const AdInterstitialInfo& info) { ad_unit_ = info.AdUnit; });
}

void AppLovinInterstitialController::Reload() {
  if (started_ && enabled_.Value()) config_.LoadInterstitial();
  // Cleared even when no load starts, so that a disabled controller does not report an ad as
  // ready.
  ad_unit_.clear();
}

}  // namespace tavlin
