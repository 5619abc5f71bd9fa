#pragma once

#include "ads/contracts/banner_controller.h"
#include "ads/contracts/interstitial_controller.h"
#include "ads/contracts/result_streams.h"
#include "ads/contracts/rewarded_controller.h"

namespace tavlin {

/// A mediation adapter, as far as the controllers need it.
struct AdAdapter {
  IAdBannerService& banner;
  IAdInterstitialService& interstitial;
  const AdInterstitialStreams& interstitial_events;
  IAdRewardedService& rewarded;
  const AdRewardedStreams& rewarded_events;
};

/// Assembles and owns the game-facing controllers and result streams over one adapter.
class AdServicesInstaller {
 public:
  explicit AdServicesInstaller(const AdAdapter& adapter)
      : banner(adapter.banner),
        interstitial(adapter.interstitial, adapter.interstitial_events.skipped, show_interstitial),
        interstitial_results(show_interstitial, adapter.interstitial_events),
        rewarded(adapter.rewarded, adapter.rewarded_events, show_rewarded),
        rewarded_results(show_rewarded, adapter.rewarded_events) {}

  /// Starts the controllers. They stop when this object goes.
  void InstallBindings() {
    banner.Initialize();
    interstitial.Initialize();
    rewarded.Initialize();
  }

  BannerController banner;

  const ShowInterstitialStream show_interstitial;
  InterstitialController interstitial;
  const InterstitialStreams interstitial_results;

  const ShowRewardedStream show_rewarded;
  RewardedController rewarded;
  const RewardedStreams rewarded_results;
};

}  // namespace tavlin
