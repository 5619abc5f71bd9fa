#pragma once

#include <array>

#include "local_server/world/world.h"

namespace tavlin::server {

/// What a rewarded video of one category pays, and how many a day may be watched.
struct AdReward {
  const char* category;
  int coins = 0;
  int jokers = 0;
  int per_day = 0;
};

inline constexpr AdReward kWrongWordAd{"WRONG_WORD_JOKERS", 0, 1, 3};
inline constexpr std::array kAdRewards{AdReward{"GIFT_COINS", 25, 0, 5},
                                       AdReward{"GIFT_JOKERS", 0, 1, 3}, kWrongWordAd,
                                       AdReward{"HELP_COINS_OR_JOKERS", 0, 1, 3}};

int VideosLeft(World& world, int64_t player, const AdReward& reward);

/// Refuses once the day's videos are used up.
void PayForVideo(World& world, int64_t player, const AdReward& reward);

}  // namespace tavlin::server
