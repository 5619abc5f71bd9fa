/*
 * Describes rewards, rewarded ads, the daily bonus and the current story. RewardDto and
 * RewardAdsItemDto are nested schemas without a number, while the responses are roots. Coins and
 * jokers appear under several names and numbers, so they can't be matched across schemas by
 * number.
 */
#include "protocol/dto/rewards.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

constinit const Schema RewardDto::kSchema = Nested<RewardDto>("RewardDto", [](auto& o, auto field) {
  field(1, o.id);
  field(2, o.coins);
  field(3, o.jokers);
  field(4, o.type);
});

// `rewards` is at 1 here and in ListRewardAdsResponseDto alike; the root number and name are what
// differ between the two descriptions.
constinit const Schema ListRewardDto::kSchema = Root<ListRewardDto>(
    "ListRewardDto", 1200172306, [](auto& o, auto field) { field(1, o.rewards); });

constinit const Schema AcceptRewardDto::kSchema = Root<AcceptRewardDto>(
    "AcceptRewardDto", 22349800, [](auto& o, auto field) { field(1, o.reward); });

constinit const Schema RewardAdsItemDto::kSchema =
    Nested<RewardAdsItemDto>("RewardAdsItemDto", [](auto& o, auto field) {
      field(1, o.category);
      field(2, o.amount);
    });

constinit const Schema ListRewardAdsResponseDto::kSchema = Root<ListRewardAdsResponseDto>(
    "ListRewardAdsResponseDto", 4293644795, [](auto& o, auto field) { field(1, o.rewards); });

// The amounts are at 1 and 2 here, whereas RewardDto has `id` first and so puts `coins` at 2 and
// `jokers` at 3.
constinit const Schema RewardAdsResponseDto::kSchema =
    Root<RewardAdsResponseDto>("RewardAdsResponseDto", 2646308925, [](auto& o, auto field) {
      field(1, o.coinsAmount);
      field(2, o.jokersAmount);
    });

constinit const Schema DailyBonusResponseDto::kSchema =
    Root<DailyBonusResponseDto>("DailyBonusResponseDto", 4176327768, [](auto& o, auto field) {
      field(1, o.coins);
      // Only the number and the member itself are passed on, so the spelling of the member name
      // never reaches `field`.
      field(2, o.nextDailyBonusTimesamp);
    });

constinit const Schema DailyBonusRemainingTimeResponseDto::kSchema =
    Root<DailyBonusRemainingTimeResponseDto>(
        "DailyBonusRemainingTimeResponseDto", 3578810305,
        [](auto& o, auto field) { field(1, o.remainingTimeInSeconds); });

constinit const Schema CurrentStoryResponseDto::kSchema =
    Root<CurrentStoryResponseDto>("CurrentStoryResponseDto", 1138934050, [](auto& o, auto field) {
      field(1, o.id);
      field(2, o.locale);
      field(3, o.content);
    });

}  // namespace tavlin::dto
