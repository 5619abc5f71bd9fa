// Interstitials, rewarded videos and the states of their ad units.
#include "ads/config/app_lovin_config.h"

namespace tavlin {

using enum AdUnitStateEnum;

// An excluded device reports Excluded whatever the map holds, and a unit without an entry reads as
// None. The result is a copy, so it stays valid after the lock is released.
AdUnitState AppLovinConfig::GetAdUnitState(const QString& ad_unit) const {
  if (IsExcluded()) return {Excluded};
  const std::scoped_lock lock(states_mutex_);
  return states_.value(ad_unit);
}

// Replaces the whole record, so a field the new state leaves out returns to its default: an old
// error code does not outlive the next load.
void AppLovinConfig::SetState(const QString& ad_unit, AdUnitState state) {
  const std::scoped_lock lock(states_mutex_);
  states_[ad_unit] = std::move(state);
}

void AppLovinConfig::MarkShown(const QString& ad_unit) {
  const std::scoped_lock lock(states_mutex_);
  // Show is given no ad, so the network is carried over from the last record. "Unknown" serves
  // only a unit without an entry. Reading and writing share one lock, so no event can change the
  // record in between; calling SetState here would lock the same mutex twice.
  const QString network = states_.value(ad_unit, {.NetworkName = "Unknown"}).NetworkName;
  states_[ad_unit] = {.State = Shown, .NetworkName = network};
}

void AppLovinConfig::TrackStates(IFullScreenAds& ads) {
  using Mediation::Ad, Mediation::Failure;
  ads.OnLoaded.Add(this, [this](const QString& ad_unit, const Ad& ad) {
    SetState(ad_unit, {.State = Ready, .NetworkName = ad.network_name});
  });
  ads.OnLoadFailed.Add(this, [this](const QString& ad_unit, const Failure& failure) {
    // No ad comes with a failed load, so the network name is left empty.
    SetState(ad_unit, {LoadError, failure.code});
  });
  ads.OnDisplayFailed.Add(this,
                          [this](const QString& ad_unit, const Failure& failure, const Ad& ad) {
                            SetState(ad_unit, {DisplayError, failure.code, ad.network_name});
                          });
  ads.OnHidden.Add(this, [this](const QString& ad_unit, const Ad& ad) {
    SetState(ad_unit, {.State = Hidden, .NetworkName = ad.network_name});
  });
}

bool AppLovinConfig::BeginLoad(const QString& ad_unit) {
  if (IsExcluded() || ad_unit.isEmpty()) return false;
  // Marked before the hook and the SDK are called, so Loading covers the hook's wait too, and a
  // result that arrives during the call is not overwritten.
  SetState(ad_unit, {Loading});
  return true;
}

void AppLovinConfig::LoadInterstitial() {
  if (!BeginLoad(InterstitialAdUnit())) return;
  settings_.externalPartnerConfig->RequestInterstitial(
      InterstitialAdUnit(),
      Weak(this, [this] { sdk_.Interstitials().Load(InterstitialAdUnit()); }));
}

void AppLovinConfig::LoadRewarded() {
  if (!BeginLoad(RewardedAdUnit())) return;
  settings_.externalPartnerConfig->RequestRewardedVideo(
      RewardedAdUnit(), Weak(this, [this] { sdk_.RewardedVideos().Load(RewardedAdUnit()); }));
}

void AppLovinConfig::ShowInterstitial(const QString& ad_unit, const QString& placement,
                                      const QString& hash) {
  // Marked before Show, so that a display failure or a close reported during the call remains the
  // last state.
  MarkShown(ad_unit);
  sdk_.Interstitials().Show(ad_unit, placement, hash);
}

void AppLovinConfig::ShowRewarded(const QString& ad_unit, const QString& placement,
                                  const QString& hash) {
  MarkShown(ad_unit);
  sdk_.RewardedVideos().Show(ad_unit, placement, hash);
}

bool AppLovinConfig::IsInterstitialReady(const QString& ad_unit) const {
  // Asks the SDK directly; the tracked state plays no part in the answer.
  return sdk_.Interstitials().IsReady(ad_unit);
}

bool AppLovinConfig::IsRewardedReady(const QString& ad_unit) const {
  return sdk_.RewardedVideos().IsReady(ad_unit);
}

}  // namespace tavlin
