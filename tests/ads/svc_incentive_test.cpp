/*
 * Checks that the reward list is fetched at login and again once the refresh delay is over, which
 * is an hour until the configuration sets another.
 */
#include "ads/svc_incentive.h"

#include "protocol/dto/rewards.h"
#include "server_client/data_services_fixture.h"

namespace tavlin::test {
namespace {

constexpr auto kList = "/rewardads/list";

class Incentive : public DataServicesTest {};

TEST_F(Incentive, IsFetchedAgainOnceItsHourIsOver) {
  Serve(kList, dto::ListRewardAdsResponseDto{.rewards = {dto::RewardAdsItemDto{"GIFT_COINS", 5}}});
  const SvcIncentive& incentive = LogIn<SvcIncentive>();
  EXPECT_EQ(incentive.GetAmount(RewardAdsCategory::GIFT_COINS), 5);
  Wait(3599);
  EXPECT_EQ(http.Count(kList), 1);
  Wait(2);
  EXPECT_EQ(http.Count(kList), 2);

  // The third fetch comes within 62 seconds, so the new delay applies without another login.
  Configure({{"incentive_ads.refresh_delay", "60"}});
  Wait(62);
  EXPECT_EQ(http.Count(kList), 3);
}

}  // namespace
}  // namespace tavlin::test
