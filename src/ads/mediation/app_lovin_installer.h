#pragma once

#include "ads/mediation/app_lovin_banner_controller.h"
#include "ads/mediation/app_lovin_initialization_service.h"
#include "ads/mediation/app_lovin_interstitial_controller.h"
#include "ads/mediation/app_lovin_rewarded_controller.h"

namespace tavlin {

/// Assembles and owns the mediation adapter: the SDK's events as streams, and a service for each
/// ad format and for the start.
class AppLovinInstaller {
 public:
  AppLovinInstaller(IMediationSdk& sdk, IAdConfig& config, DeviceCapability& device)
      : initialized(sdk, config),
        banner_events(AppLovinBannerStreams(sdk, [this] { return banner.Size(); })),
        banner(initialized, config, banner_events.loaded),
        interstitial_events(AppLovinInterstitialStreams(sdk)),
        interstitial(interstitial_events, initialized, config),
        rewarded_events(AppLovinRewardedStreams(sdk)),
        rewarded(rewarded_events, initialized, config),
        impressions(AppLovinImpressionStream(sdk)),
        initialization(config, initialized, device) {}

  /// Starts the services. They stop when this object goes.
  void InstallBindings() {
    banner.Initialize();
    interstitial.Initialize();
    rewarded.Initialize();
    initialization.Initialize();
  }

  AppLovinInitializedStream initialized;

  const AdBannerStreams banner_events;
  AppLovinBannerController banner;

  const AdInterstitialStreams interstitial_events;
  AppLovinInterstitialController interstitial;

  const AdRewardedStreams rewarded_events;
  AppLovinRewardedController rewarded;

  const IAppLovinAdImpressionStream impressions;
  AppLovinInitializationService initialization;
};

}  // namespace tavlin
