#include "engine/core/routine.h"
#include "foundation/system/system_utils.h"
#include "protocol/dto/error.h"
#include "protocol/dto/inventory.h"
#include "protocol/dto/rewards.h"
#include "protocol/dto/shop.h"
#include "server_client/network/error_codes.h"
#include "server_client/operations/operation_support.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

using namespace operations;

RequestPtr SvcNetworkServices::GetStoreProducts(qint64 player_id, const QString& version,
                                                OnSuccess<dto::StoreProductsResponseDto> on_success,
                                                OnServiceError on_error) {
  constexpr int kShopFormat = 6;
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

RequestPtr SvcNetworkServices::GetStoreVersion(OnSuccess<dto::StoreVersionResponseDto> on_success,
                                               OnServiceError on_error) {
  return Get(CC::SHOP_INFO_VERSION_PATH, {}, std::move(on_success), std::move(on_error));
}

RequestPtr SvcNetworkServices::GetUserInventory(OnSuccess<dto::UserInventoryResponseDto> on_success,
                                                OnServiceError on_error) {
  return Get(CC::SHOP_INVENTORY_PATH, {LocalPlayerId()}, std::move(on_success),
             std::move(on_error));
}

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

void SvcNetworkServices::GetReward(qint64 reward_id, OnSuccess<dto::AcceptRewardDto> on_success,
                                   OnServiceError on_error) {
  Get(CC::ACCEPT_REWARD, Once({LocalPlayerId(), {CC::REWARD_ID_PARAMETER_KEY, reward_id}}),
      std::move(on_success), std::move(on_error));
}

RequestPtr SvcNetworkServices::GetRewardedAdsList(
    OnSuccess<dto::ListRewardAdsResponseDto> on_success, OnServiceError on_error) {
  return Get(CC::REWARDED_ADS_LIST, {LocalPlayerId()}, std::move(on_success), std::move(on_error));
}

void SvcNetworkServices::GetRewardedAdsRewards(RewardAdsCategory category,
                                               OnSuccess<dto::RewardAdsResponseDto> on_success,
                                               OnServiceError on_error) {
  // The server may have paid for the view all the same. Sent again with its key, the request is
  // answered as it first was, or paid now.
  auto sent = std::make_shared<std::weak_ptr<IRequest>>();
  auto resent = std::make_shared<bool>(false);
  const auto failed = [sent, resent, on_error = std::move(on_error)](const auto& error) {
    const bool timedOut = error->code == QString::number(ErrorCodes::REQUEST_TIMEOUT_CODE);
    if (const auto request = sent->lock(); timedOut && request && !std::exchange(*resent, true)) {
      CallAfter(&SvcNetwork::Instance(), 0, [request] { SvcNetwork::Instance().Retry(request); });
      return;
    }
    if (on_error) on_error(error);
  };
  *sent = Get(CC::REWARDED_ADS_GIVE,
              Once({LocalPlayerId(), {CC::REWARD_CATEGORY_PARAMETER_KEY, category}}),
              std::move(on_success), failed);
}

}  // namespace tavlin
