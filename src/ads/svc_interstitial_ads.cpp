/*
 * Runs one interstitial at a time, from the check in `Show` to the closing event. `Show` sets
 * `showing_`, puts up a spinner with a time limit and asks the ad service for the ad. Dismissal,
 * error and skip then all end in `AdClosed`, which takes the spinner away and lets the waiting
 * caller go on.
 */
#include "ads/svc_interstitial_ads.h"

#include "ads/ads_installer.h"
#include "analytics/tavlin_events.h"
#include "engine/core/log.h"
#include "engine/streams/operators.h"
#include "engine/streams/sources.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/blocking/svc_spinner.h"

namespace tavlin {

void SvcInterstitialAds::Init() {
  auto& inventory = SvcPlayerInventory::Instance();
  inventory.OnPlayerDataChanged.Add(this, &SvcInterstitialAds::OnPlayerInventory);
  inventory.OnPlayerDataUpdated.Add(this, &SvcInterstitialAds::OnPlayerInventory);
  RegisterHandlers();
}

void SvcInterstitialAds::RegisterHandlers() {
  const AdsInstaller& ads = AdsInstaller::Installed();
  const InterstitialStreams& results = ads.services.interstitial_results;
  results.error.Subscribe(
      this,
      [this](const InterstitialError& error) {
        // An error counts as a closed ad, or else the caller would wait for `OnInterstitialClosed`
        // forever.
        Log::Error("OnError: error: {0} for {1}", error.Error, error.AdInfo.AdUnit);
        AdClosed();
      },
      LogStreamError("OnInterstitialFailedEvent error"));
  results.hidden.Subscribe(this, &SvcInterstitialAds::AdClosed,
                           LogStreamError("OnInterstitialDismissedEvent error"));
  results.shown.Subscribe(
      this,
      [this](const InterstitialInfo& info) {
        // The cooldown runs from the moment the ad opens, not from when it closes.
        last_interstitial_time_ = Time::UtcNow();
        TavlinEvents::AdvertisingInterstitial(info);
      },
      LogStreamError("OnInterstitialShownEvent error"));
  // A skip is reported inside `Show`, whose caller must get its answer first.
  Streams::ObserveOnMainThread(ads.adapter.interstitial_events.skipped)
      .Subscribe(this, &SvcInterstitialAds::AdClosed);
}

void SvcInterstitialAds::OnPlayerInventory() {
  AdsInstaller::Installed().services.interstitial.Enable(!SvcPlayerInventory::Instance().StopAds());
}

bool SvcInterstitialAds::Show(const QString& placement) {
  if (!CanDisplayAds()) return false;
  // A second call that gets this far starts no other ad: both callers are served by the same
  // closing event.
  if (std::exchange(showing_, true)) return true;
  StartWaiting();
  AdsInstaller::Installed().services.interstitial.Show(placement);
  return true;
}

bool SvcInterstitialAds::CanDisplayAds() const {
  const AdsConfig& config = AdsInstaller::Installed().ads_config;
  // With a cooldown of 60 s, 45 s refuses and 60 s allows, as does -5 s. The time starts at the
  // creation of this object, so the first ad waits for the cooldown too.
  const std::chrono::milliseconds elapsed(last_interstitial_time_.msecsTo(Time::UtcNow()));
  // A clock that was set back must not keep the ads away.
  return config.AllowsAdsForPlayer() &&
         (elapsed.count() <= 0 || elapsed >= config.InterstitialCooldown);
}

void SvcInterstitialAds::StartWaiting() {
  StopWaiting();
  // The timer limits only the spinner. `showing_` stays set when it fires, and the caller still
  // waits for the ad's own result.
  waiting_ads_timer_ = Streams::Timer(SvcConfigManager::Instance().WaitForOpeningTime())
                           .Subscribe(this, &SvcInterstitialAds::StopWaiting,
                                      LogStreamError("SvcInterstitialAds waitingAdsTimer error"));
  SvcSpinner::Instance().showSpinner(WaitForOpeningSpinner);
}

void SvcInterstitialAds::StopWaiting() {
  // The timer also marks that the spinner is up, so each `showSpinner` is matched by one
  // `hideSpinner`.
  if (!waiting_ads_timer_) return;
  std::exchange(waiting_ads_timer_, {})->Dispose();
  SvcSpinner::Instance().hideSpinner(WaitForOpeningSpinner, /*unlock=*/false, /*immediate=*/true);
}

void SvcInterstitialAds::AdClosed() {
  StopWaiting();
  // Cleared first, as a listener may ask for the next one.
  if (std::exchange(showing_, false)) OnInterstitialClosed();
}

}  // namespace tavlin
