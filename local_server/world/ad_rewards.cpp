/*
 * Limits and pays for rewarded videos by keeping one row for each video a player has watched,
 * counted by category and by day.
 */
#include "local_server/world/ad_rewards.h"

#include "local_server/world/players.h"

namespace tavlin::server {

int VideosLeft(World& world, int64_t player, const AdReward& reward) {
  return reward.per_day -
         world.ad_views.Count("player = ? AND category = ? AND day = ?",
                              {player, QString(reward.category), world.Now() / kDay});
}

void PayForVideo(World& world, int64_t player, const AdReward& reward) {
  Require(VideosLeft(world, player, reward) > 0, code::kBadRequest, "no more videos today");
  const int64_t today = world.Now() / kDay;
  // Only rows of past days go, so today's counts in the other categories survive.
  world.ad_views.Remove("player = ? AND day < ?", {player, today});
  world.ad_views.Add({.player = player, .category = reward.category, .day = today});
  Credit(world, player, reward.coins, reward.jokers);
}

}  // namespace tavlin::server
