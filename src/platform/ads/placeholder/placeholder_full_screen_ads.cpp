/*
 * Takes interstitials and rewarded videos through loading, showing and closing. `Load` stores an
 * ad in `loaded_` and `Show` takes it out, so an ad serves one attempt to show it. The close
 * button and the end of `PlayVideo` both finish through `Close`, and the events are deferred
 * through the network.
 */
#include "platform/ads/placeholder/placeholder_full_screen_ads.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"

namespace tavlin {

void PlaceholderFullScreenAds::Load(const QString& ad_unit) {
  network_.Defer([this, ad_unit] {
    // A unit that already holds an ad keeps it and reports it as loaded again, even when the
    // settings say no fill.
    if (!IsReady(ad_unit)) {
      if (network_.settings.no_fill) return OnLoadFailed(ad_unit, PlaceholderNetwork::NoFill());
      loaded_[ad_unit] = network_.NewAd(ad_unit);
    }
    OnLoaded(ad_unit, loaded_.value(ad_unit));
  });
}

void PlaceholderFullScreenAds::Show(const QString& ad_unit, const QString& placement,
                                    const QString& /*custom_data*/) {
  // This has to come before the ad is taken, after which `IsReady` would be false.
  const auto obstacle = Obstacle(ad_unit);
  // The ad is used up even if it cannot be shown. A unit without one yields an empty ad, which is
  // why the unit's name is filled in next.
  Mediation::Ad ad = loaded_.take(ad_unit);
  ad.ad_unit = ad_unit;
  ad.placement = placement;
  if (obstacle) return network_.Defer([=, this] { OnDisplayFailed(ad_unit, *obstacle, ad); });

  const bool is_video = kind_ == Kind::kRewardedVideo;
  SceneObject* panel =
      network_.OpenPanel(is_video ? "platform/ads/Video" : "platform/ads/Interstitial");
  network_.OnClick(panel, "adCreative", [this, ad] { Raise(OnClicked, ad); });
  network_.OnClick(panel, "closeAd", [this, ad] { Close(ad); });
  network_.RecordImpression(ad);
  Raise(OnDisplayed, ad);
  Raise(OnRevenuePaid, ad);
  // The routine runs on the panel, and only its end brings the reward.
  if (is_video) StartRoutine(panel, PlayVideo(panel, ad));
}

void PlaceholderFullScreenAds::SetExtraParameter(const QString& ad_unit, const QString& name,
                                                 const QString& value) {
  extra_parameters_[ad_unit][name] = value;
}

QStringList PlaceholderFullScreenAds::Describe(const QString& ad_unit) const {
  QStringList facts;
  if (IsReady(ad_unit)) facts << "ready";
  const auto parameters = extra_parameters_.value(ad_unit);
  // A QMap iterates in key order, so the parameters are listed by name.
  for (const auto& [name, value] : parameters.asKeyValueRange()) {
    facts << Format("{0} = {1}", name, value);
  }
  return facts;
}

std::optional<Mediation::Failure> PlaceholderFullScreenAds::Obstacle(const QString& ad_unit) const {
  using enum Mediation::ErrorCode;
  // The first obstacle wins: with no ad loaded and a panel open, the result is `AdNotReady`.
  if (!IsReady(ad_unit)) return {{AdNotReady, "No ad is loaded"}};
  if (network_.IsPanelOpen()) return {{ScreenBusy, "Something else covers the app"}};
  if (network_.settings.display_failure) return {{DisplayFailed, "Ads are set to fail"}};
  return {};
}

void PlaceholderFullScreenAds::Raise(const AdEvent& event, const Mediation::Ad& ad) {
  // The event is held by reference until the deferred call, so it must be a member and not a
  // temporary. The ad is copied.
  network_.Defer([&event, ad] { event(ad.ad_unit, ad); });
}

// The ad is taken by value because the coroutine outlives the call that starts it.
Routine PlaceholderFullScreenAds::PlayVideo(SceneObject* panel, Mediation::Ad ad) {
  panel->setProperty("duration", kVideoSeconds);
  for (double played = 0; played < kVideoSeconds;) {
    panel->setProperty("played", played);
    co_await NextFrame();
    // Paused frames add nothing, so a pause lengthens the video instead of using it up.
    if (!FrameLoop::Instance().paused()) played += Time::DeltaTime();
  }
  // The reward is raised before `Close` raises `OnHidden`, the order that `IFullScreenAds`
  // promises.
  Raise(OnRewardReceived, ad);
  Close(ad);
}

void PlaceholderFullScreenAds::Close(const Mediation::Ad& ad) {
  network_.ClosePanel();
  Raise(OnHidden, ad);
}

}  // namespace tavlin
