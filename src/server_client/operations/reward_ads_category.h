#pragma once

#include <QString>

#include <array>

namespace tavlin {

/// What a rewarded video is watched for. The server knows the members by name.
enum class RewardAdsCategory { GIFT_COINS, GIFT_JOKERS, WRONG_WORD_JOKERS, HELP_COINS_OR_JOKERS };

inline QString ToString(RewardAdsCategory category) {
  constexpr std::array kNames{"GIFT_COINS", "GIFT_JOKERS", "WRONG_WORD_JOKERS",
                              "HELP_COINS_OR_JOKERS"};
  return kNames.at(static_cast<size_t>(category));
}

}  // namespace tavlin
