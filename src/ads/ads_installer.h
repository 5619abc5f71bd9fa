#pragma once

#include "ads/ads_config.h"
#include "ads/config/app_lovin_config.h"
#include "ads/contracts/ad_services_installer.h"
#include "ads/mediation/app_lovin_installer.h"

namespace tavlin {

/// Assembles and owns the ad libraries over a mediation SDK. The game's four ad services find it
/// through `Wiring`.
class AdsInstaller {
 public:
  /// Builds the libraries for the life of the process, and starts the interstitials' cooldown.
  static void InstallBindings(IMediationSdk& sdk, AppLovinConfig::Settings settings,
                              const QString& streaming_assets_folder, const QString& device_model);
  static AdsInstaller& Installed();

  AdsInstaller(IMediationSdk& sdk, AppLovinConfig::Settings settings,
               const QString& streaming_assets_folder, const QString& device_model);

  const AdsConfig ads_config;
  DeviceCapability device;
  AppLovinConfig app_lovin_config;
  AppLovinInstaller adapter;
  AdServicesInstaller services;
};

}  // namespace tavlin
