#pragma once

#include <map>

#include "server_client/operations/reward_ads_category.h"
#include "server_client/player_data/svc_player_data_dto_base.h"

namespace tavlin {

using RewardAmounts = std::map<RewardAdsCategory, int>;

/// How many rewarded videos of each category the server still allows the player.
class SvcIncentive : public SvcPlayerDataDtoBase<SvcIncentive, RewardAmounts> {
 public:
  static void Refresh() { Instance().LoadData(); }

  /// 0 for a category that the server has not listed, and without data.
  int GetAmount(RewardAdsCategory category) const;
  /// Never goes below 0, and raises no event.
  void AddAmount(RewardAdsCategory category, int incr);

 private:
  RequestPtr CreateRequest() override;
  double ExpirationTime() const override;
  /// A failed load is left to the retry timer.
  bool Updatable() const override { return IsAvailable(); }

  void ConvertAndLoadDto(const std::shared_ptr<dto::ListRewardAdsResponseDto>& reply);
};

}  // namespace tavlin
