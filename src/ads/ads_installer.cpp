/*
 * Builds the ad libraries as one object and registers it with Wiring, where Installed finds it
 * again. InstallBindings must therefore run before Installed is called.
 */
#include "ads/ads_installer.h"

#include "ads/svc_interstitial_ads.h"
#include "foundation/streams/injection_extensions.h"

namespace tavlin {

void AdsInstaller::InstallBindings(IMediationSdk& sdk, AppLovinConfig::Settings settings,
                                   const QString& streaming_assets_folder,
                                   const QString& device_model) {
  InjectionExtensions::Bind<AdsInstaller, AdsInstaller>(sdk, std::move(settings),
                                                        streaming_assets_folder, device_model);
  // Asking for the instance creates the service now, once the installer is bound, and not at its
  // first use.
  SvcInterstitialAds::Instance();
}

AdsInstaller& AdsInstaller::Installed() { return Wiring::Get<AdsInstaller>(); }

// Members are built in the order the class declares them: the adapter needs the device and the
// configuration, and the services take their parts from the adapter. Reordering the declarations
// would hand over unbuilt objects.
AdsInstaller::AdsInstaller(IMediationSdk& sdk, AppLovinConfig::Settings settings,
                           const QString& streaming_assets_folder, const QString& device_model)
    : device(streaming_assets_folder, device_model),
      app_lovin_config(sdk, std::move(settings)),
      adapter(sdk, app_lovin_config, device),
      services({adapter.banner, adapter.interstitial, adapter.interstitial_events, adapter.rewarded,
                adapter.rewarded_events}) {
  adapter.InstallBindings();
  services.InstallBindings();
}

}  // namespace tavlin
