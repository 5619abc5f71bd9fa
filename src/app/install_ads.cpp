/*
 * Reads the deployment settings into the placeholder SDK, the mediation settings and the device
 * model, and hands them to the ads installer. They are read when `InstallAds` runs, so overrides
 * must be in place by then. `KeepRoomForBanner` shares no state with it and needs a scene that is
 * already built.
 */
#include "app/install_ads.h"

#include "ads/ads_installer.h"
#include "ads/banner_container_controller.h"
#include "ads/svc_banner.h"
#include "engine/core/wiring.h"
#include "foundation/config/config_manager.h"
#include "platform/ads/placeholder/placeholder_mediation_sdk.h"
#include "platform/system/device.h"
#include "server_client/player_data/data_service_shell.h"

namespace tavlin {
namespace {

class BannerCheck final : public IBannerCheck {
  void CheckBanner() override { SvcBanner::Instance().CheckBanner(); }
};

// Case does not matter: "GDPR" and "gdpr" both give `Gdpr`. Other text, an empty setting included,
// gives `Unknown` instead of an error.
Mediation::Geography GeographyNamed(const QString& name) {
  using enum Mediation::Geography;
  const QString lower = name.toLower();
  return lower == "gdpr" ? Gdpr : lower == "other" ? Other : Unknown;
}

PlaceholderAdSettings PlaceholderSettings(const AbstractConfigAsset& config) {
  return {.no_fill = config.GetBoolean("AD_PLACEHOLDER_NO_FILL"),
          .display_failure = config.GetBoolean("AD_PLACEHOLDER_DISPLAY_FAILURE"),
          .geography = GeographyNamed(config.GetString("AD_PLACEHOLDER_GEOGRAPHY")),
          // By way of its text, so that 0.004 does not become 0.0040000002.
          .revenue = ToText(config.GetFloat("AD_PLACEHOLDER_REVENUE")).toDouble()};
}

AppLovinConfig::Settings MediationSettings(const AbstractConfigAsset& config) {
  using enum IAdConfig::LogLevelEnum;
  // The ad units go by position: banner, interstitial, rewarded.
  return {.Android = {config.GetString("AD_UNIT_BANNER"), config.GetString("AD_UNIT_INTERSTITIAL"),
                      config.GetString("AD_UNIT_REWARDED")},
          .DoNotSell = config.GetBoolean("AD_DO_NOT_SELL"),
          .LogLevel = config.GetBoolean("AD_VERBOSE_LOG") ? DEBUG : NONE};
}

}  // namespace

void InstallAds() {
  const AbstractConfigAsset& config = ConfigManager::Config();
  // Must come before the `Get` below, which hands this SDK, or the one a test wired earlier, to
  // the installer.
  Wiring::ProvideDefault<IMediationSdk, PlaceholderMediationSdk>(PlaceholderSettings(config));

  // An empty setting means the real device's model.
  const QString model = config.GetString("AD_DEVICE_MODEL");
  AdsInstaller::InstallBindings(Wiring::Get<IMediationSdk>(), MediationSettings(config),
                                config.GetString("STREAMING_ASSETS_FOLDER"),
                                model.isEmpty() ? Wiring::Get<IDevice>().DeviceModel() : model);
  Wiring::ProvideDefault<IBannerCheck, BannerCheck>();
}

void KeepRoomForBanner(SceneObject* scene) {
  // Inactive objects count too, so a screen or popup that is hidden now is still in the list. The
  // list is a snapshot of the scene at this call.
  QList<SceneObject*> containers = Subtree(scene, Search::kIncludeInactive);
  containers.removeIf([](const SceneObject* object) {
    return TagOf(object) != "ViewContainer" && TagOf(object) != "PopupContainer";
  });
  AddComponent<BannerContainerController>(CreateObject("bannerRoom", scene), containers);
}

}  // namespace tavlin
