// The daily bonus, rewards and rewarded videos.

#include "local_server/operations/routes.h"
#include "local_server/world/ad_rewards.h"
#include "local_server/world/lists.h"
#include "local_server/world/players.h"
#include "protocol/dto/rewards.h"

namespace tavlin::server {
namespace {

/// Coins only: the claim's reply, and so what the player is told, has room for nothing else.
constexpr int kDailyCoins = 100;

// The reply is in seconds left, not a point in time. Without an account it is a whole day, and a
// bonus already due gives 0 rather than a negative number.
dto::DailyBonusRemainingTimeResponseDto TimeToBonus(const Call& call) {
  if (call.IsAnonymous()) return {kDay};
  return {std::max<int64_t>(0, call.Caller().next_bonus_at - call.world.Now())};
}

dto::DailyBonusResponseDto ClaimBonus(const Call& call) {
  // The client counts down in whole seconds of its own, and may get there just before the server.
  constexpr int kLeeway = 2;
  // A local copy: the coins and the next due time change together, and only with the Save below.
  Player player = call.Caller();
  const int64_t now = call.world.Now();
  // With a bonus due at 1000, a claim is accepted from 998 on.
  Require(now + kLeeway >= player.next_bonus_at, code::kBadRequest, "the bonus is not due");
  player.coins += kDailyCoins;
  // Counted from the claim and not from the time it was due, so days without a claim do not add
  // up.
  player.next_bonus_at = now + kDay;
  call.world.players.Save(player);
  return {kDailyCoins, player.next_bonus_at};
}

dto::RewardDto RewardView(const Reward& reward) {
  return {reward.id, reward.coins, reward.jokers, reward.type};
}

dto::ListRewardDto Rewards(const Call& call) {
  return {ListOf(call.world.rewards.Where("player = ?", {call.CallerOrNobody().id}), RewardView)};
}

dto::AcceptRewardDto AcceptReward(const Call& call) {
  World& world = call.world;
  // Looked up by owner as well as by id, so that another player's reward counts as missing.
  const auto reward =
      world.rewards.First("id = ? AND player = ?", {call.Number("rewardId"), call.Caller().id});
  Require(reward.has_value(), code::kBadRequest, "the player has no such reward");
  // The row goes before the coins are credited, so a second accept of the same id finds nothing.
  // The amounts come from the copy in reward, which outlives the row.
  world.rewards.Remove("id = ?", {reward->id});
  Credit(world, reward->player, reward->coins, reward->jokers);
  return {RewardView(*reward)};
}

dto::ListRewardAdsResponseDto Videos(const Call& call) {
  const int64_t player = call.CallerOrNobody().id;
  return {ListOf(kAdRewards, [&](const AdReward& reward) {
    return dto::RewardAdsItemDto{reward.category, VideosLeft(call.world, player, reward)};
  })};
}

dto::RewardAdsResponseDto VideoWatched(const Call& call) {
  for (const AdReward& reward : kAdRewards) {
    if (call.Text("category") != reward.category) continue;
    PayForVideo(call.world, call.Caller().id, reward);
    return {reward.coins, reward.jokers};
  }
  // Reached only when no entry of kAdRewards has the category, so nothing has been paid.
  throw Refusal(code::kBadRequest, "there is no such category");
}

}  // namespace

Routes GiftRoutes() {
  return {{"/rest/player/dailybonus/remaining_time_ex", TimeToBonus},
          {"/rest/player/dailybonus", ClaimBonus},
          {"/rest/reward/list", Rewards},
          {"/rest/reward/accept", AcceptReward},
          {"/rest/rewardads/list", Videos},
          {"/rest/rewardads/give", VideoWatched}};
}

}  // namespace tavlin::server
