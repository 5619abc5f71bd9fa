/*
 * Loads the shop, the inventory and the rewards, and carries out purchases and claims. Loads go
 * out as plain reads. Buying an item and accepting a reward pass through `Once`, so that a re-send
 * neither buys nor pays out again, and a watched video passes through `Distinct`.
 */
#include "foundation/system/system_utils.h"
#include "protocol/dto/error.h"
#include "protocol/dto/inventory.h"
#include "protocol/dto/rewards.h"
#include "protocol/dto/shop.h"
#include "server_client/operations/operation_support.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

using namespace operations;

RequestPtr SvcNetworkServices::GetStoreProducts(qint64 player_id, const QString& version,
                                                OnSuccess<dto::StoreProductsResponseDto> on_success,
                                                OnServiceError on_error) {
  // The format of the catalogue that this client asks for, sent apart from `version`, which goes
  // under the key for the configuration version.
  constexpr int kShopFormat = 6;
  // With an empty `version`, as when nothing is cached, `IfNotEmpty` leaves that parameter out.
  // Country and language come from the system, not from the user settings.
  return Get(CC::SHOP_PRODUCTS_PATH,
             {PlayerId(player_id),
              {CC::SHOP_VERSION_PARAMETER_KEY, kShopFormat},
              {CC::PLATFORM_PARAMETER_KEY, GetStorePlatform()},
              {CC::LOCALE_COUNTRY_PARAMETER_KEY, SystemUtils::GetLocaleCountry()},
              {CC::LOCALE_LANGUAGE_PARAMETER_KEY, SystemUtils::GetLocaleLanguage()},
              AppPackage(),
              IfNotEmpty(CC::CONFIG_VERSION_PARAMETER_KEY, version)},
             std::move(on_success), std::move(on_error), kSpinnerHiddenAtOnce);
}

// Names no player, so it can be asked before anyone has signed in.
RequestPtr SvcNetworkServices::GetStoreVersion(OnSuccess<dto::StoreVersionResponseDto> on_success,
                                               OnServiceError on_error) {
  return Get(CC::SHOP_INFO_VERSION_PATH, {}, std::move(on_success), std::move(on_error));
}

RequestPtr SvcNetworkServices::GetUserInventory(OnSuccess<dto::UserInventoryResponseDto> on_success,
                                                OnServiceError on_error) {
  return Get(CC::SHOP_INVENTORY_PATH, {LocalPlayerId()}, std::move(on_success),
             std::move(on_error));
}

// Answers with the same type as `GetUserInventory`, so a caller can take over the inventory from
// the reply without a second request.
void SvcNetworkServices::PurchaseVirtualItem(const QString& product_id,
                                             OnSuccess<dto::UserInventoryResponseDto> on_success,
                                             OnServiceError on_error) {
  Get(CC::SHOP_VIRTUAL_PURCHASE_PATH,
      Once({LocalPlayerId(), {CC::PRODUCT_ID_PARAMETER_KEY, product_id}}), std::move(on_success),
      std::move(on_error), kSpinnerHiddenAtOnce);
}

RequestPtr SvcNetworkServices::GetRewardList(OnSuccess<dto::ListRewardDto> on_success,
                                             OnServiceError on_error) {
  return Get(CC::LIST_REWARD, {LocalPlayerId()}, std::move(on_success), std::move(on_error));
}

// Accepts the reward, despite the name, and so changes the player's account. The key lets a lost
// answer be asked for again without a second payout.
void SvcNetworkServices::GetReward(qint64 reward_id, OnSuccess<dto::AcceptRewardDto> on_success,
                                   OnServiceError on_error) {
  Get(CC::ACCEPT_REWARD, Once({LocalPlayerId(), {CC::REWARD_ID_PARAMETER_KEY, reward_id}}),
      std::move(on_success), std::move(on_error));
}

RequestPtr SvcNetworkServices::GetRewardedAdsList(
    OnSuccess<dto::ListRewardAdsResponseDto> on_success, OnServiceError on_error) {
  return Get(CC::REWARDED_ADS_LIST, {LocalPlayerId()}, std::move(on_success), std::move(on_error));
}

// Two videos of the same category give equal parameters, so their keys alone tell them apart. With
// `Once` in place of `Distinct`, the second could be taken for the first.
void SvcNetworkServices::GetRewardedAdsRewards(RewardAdsCategory category,
                                               OnSuccess<dto::RewardAdsResponseDto> on_success,
                                               OnServiceError on_error) {
  // Each video watched earns its own reward.
  Get(CC::REWARDED_ADS_GIVE,
      Distinct({LocalPlayerId(), {CC::REWARD_CATEGORY_PARAMETER_KEY, category}}),
      std::move(on_success), std::move(on_error));
}

}  // namespace tavlin
