/*
 * Keeps the bottom banner in step with the remote switch and the player's inventory. Inventory
 * changes set the ad's size and whether it is enabled; a loaded ad goes to analytics and then,
 * through `OnBannerShown`, to the screens.
 */
#include "ads/svc_banner.h"

#include "ads/ads_installer.h"
#include "analytics/tavlin_events.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/svc_player_inventory.h"

namespace tavlin {
namespace {

IBannerService& BannerService() { return AdsInstaller::Installed().services.banner; }

}  // namespace

void SvcBanner::Init() {
  auto& inventory = SvcPlayerInventory::Instance();
  inventory.OnPlayerDataChanged.Add(this, &SvcBanner::OnPlayerInventory);
  inventory.OnPlayerDataUpdated.Add(this, &SvcBanner::OnPlayerInventory);
  AdsInstaller::Installed().adapter.banner_events.loaded.Subscribe(
      this, &SvcBanner::OnAdBannerShown, LogStreamError("OnAdLoadedEvent Banner error"));
}

bool SvcBanner::IsBannerEnabled() const {
  return SvcConfigManager::Instance().AdvertShowBannerEnabled() &&
         AdsInstaller::Installed().ads_config.AllowsAdsForPlayer();
}

void SvcBanner::ShowBanner() {
  if (is_banner_displayed_ || !IsBannerEnabled()) return;
  OnAskBannerShow();
  BannerService().Show(Ad::Position::Bottom, std::nullopt);
  is_banner_displayed_ = true;
}

void SvcBanner::HideBanner() {
  // Cleared before the event, so a listener that reads `DisplayedHeight` gets 0. The event is
  // raised even if no banner was displayed.
  is_banner_displayed_ = false;
  BannerService().Hide();
  OnBannerHide();
}

void SvcBanner::CheckBanner() { IsBannerEnabled() ? ShowBanner() : HideBanner(); }

void SvcBanner::OnPlayerInventory() {
  BannerService().DefineSize(Ad::Size::BannerAdaptive);
  BannerService().Enable(!SvcPlayerInventory::Instance().StopAds());
}

void SvcBanner::OnAdBannerShown(const AdBannerInfo& info) {
  TavlinEvents::AdvertisingBanner(info);
  if (SvcPlayerInventory::Instance().StopAds()) return;
  // `HideBanner` leaves this value alone: after a load of 150 pixels `DisplayedHeight` gives 150,
  // then 0 once hidden, and 150 again right after the next `ShowBanner`.
  loaded_height_ = info.HeightInPixel();
  OnBannerShown(loaded_height_);
}

}  // namespace tavlin
