/*
 * Holds the purse, lets other code edit it locally, and counts down the ad-free time between
 * loads. Edits change the stored reply in place and then raise the change event, so they need a
 * loaded inventory.
 */
#include "server_client/player_data/svc_player_inventory.h"

#include "engine/core/frame_loop.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/data_service_shell.h"

namespace tavlin {

void SvcPlayerInventory::OnStart() { OnPlayerDataUpdated.Add(this, RecheckBanner); }

RequestPtr SvcPlayerInventory::CreateRequest() {
  return SvcNetworkServices::GetUserInventory(StoreReply(), RetryOnError());
}

double SvcPlayerInventory::ExpirationTime() const {
  return SvcConfigManager::Instance().PlayerInventoryRefreshTimeNotif();
}

void SvcPlayerInventory::SetCoinsCount(int count) {
  SetCount(&dto::UserInventoryResponseDto::coinsCount, count);
}

void SvcPlayerInventory::SetJokerCount(int count) {
  SetCount(&dto::UserInventoryResponseDto::jokerCount, count);
}

void SvcPlayerInventory::Follow(const dto::UserInventoryResponseDto& purse) {
  // With no stored reply to overwrite, a load fetches the purse instead.
  if (!Data()) return LoadData();
  *Data() = purse;
  FireDataChanged();
}

void SvcPlayerInventory::SetCount(int dto::UserInventoryResponseDto::*field, int count) {
  if (!Data()) {
    LogError("try to set data to inexistant inventory");
    return;
  }
  // std::exchange stores the new count and yields the old one, so setting an equal count raises no
  // event.
  if (std::exchange(*Data().*field, count) != count) FireDataChanged();
}

void SvcPlayerInventory::OnFixedUpdate() {
  SvcPlayerDataDtoBase::OnFixedUpdate();
  CountDownAdFreeTime();
}

void SvcPlayerInventory::CountDownAdFreeTime() {
  if (StopAdsUntil() <= 0) return;
  // Fixed steps add up to whole seconds: with a step of 0.25, every fourth call takes one second
  // off. The event is raised only when the time reaches 0 and `stopAds` was still set, not at each
  // second.
  lastFixedUpdate_ += FrameLoop::Instance().fixed_step();
  if (lastFixedUpdate_ < 1) return;

  auto& inventory = *Data();
  const auto seconds = static_cast<qint64>(std::exchange(lastFixedUpdate_, 0));
  inventory.stopAdsUntil = std::max<qint64>(0, inventory.stopAdsUntil - seconds);
  if (inventory.stopAdsUntil == 0 && std::exchange(inventory.stopAds, false)) FireDataChanged();
}

}  // namespace tavlin
