/*
 * Holds the remaining video counts and fetches them anew when the base class asks for a request. A
 * reply replaces the whole map, so a category it leaves out counts as 0 from then on, while
 * `AddAmount` adjusts the loaded map in place.
 */
#include "ads/svc_incentive.h"

#include "protocol/dto/rewards.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

int SvcIncentive::GetAmount(RewardAdsCategory category) const {
  return Data() && Data()->contains(category) ? Data()->at(category) : 0;
}

void SvcIncentive::AddAmount(RewardAdsCategory category, int incr) {
  if (!Data()) return;
  // Summed in 64 bits so that it cannot overflow before the clamp: 1 and -3 give -2, stored as 0.
  const qint64 sum = qint64{GetAmount(category)} + incr;
  (*Data())[category] = static_cast<int>(std::clamp<qint64>(sum, 0, INT_MAX));
}

RequestPtr SvcIncentive::CreateRequest() {
  return SvcNetworkServices::GetRewardedAdsList(Weak(this, &SvcIncentive::ConvertAndLoadDto),
                                                RetryOnError());
}

double SvcIncentive::ExpirationTime() const {
  return SvcConfigManager::Instance().IncentiveAdsRefreshDelayInSeconds();
}

void SvcIncentive::ConvertAndLoadDto(const std::shared_ptr<dto::ListRewardAdsResponseDto>& reply) {
  using enum RewardAdsCategory;
  const auto amounts = std::make_shared<RewardAmounts>();
  for (const auto& item : reply->rewards.NonNull()) {
    for (const auto category : {GIFT_COINS, GIFT_JOKERS, WRONG_WORD_JOKERS, HELP_COINS_OR_JOKERS}) {
      // An unknown category is skipped, and the last of two equal ones wins.
      if (item->category == ToString(category)) (*amounts)[category] = item->amount;
    }
  }
  OnDataDtoLoaded(amounts);
}

}  // namespace tavlin
