/*
 * Flat structs of amounts and texts, three of which wrap others: ListRewardDto and AcceptRewardDto
 * hold RewardDto, and ListRewardAdsResponseDto holds RewardAdsItemDto.
 */
#pragma once

// What the player receives: rewards, the daily bonus and the news.

#include "protocol/dto/values.h"

namespace tavlin::dto {

struct RewardDto {
  qint64 id = 0;
  int coins = 0;
  int jokers = 0;
  QString type;
  static const Schema kSchema;
};

struct ListRewardDto {
  List<RewardDto> rewards;
  static const Schema kSchema;
};

struct AcceptRewardDto {
  // Null if the reply carries no reward; OrEmpty() then gives id 0 with no coins or jokers, so
  // test the pointer to tell the two apart.
  Ref<RewardDto> reward;
  static const Schema kSchema;
};

/// What one category of rewarded ad gives.
struct RewardAdsItemDto {
  QString category;
  int amount = 0;
  static const Schema kSchema;
};

struct ListRewardAdsResponseDto {
  List<RewardAdsItemDto> rewards;
  static const Schema kSchema;
};

struct RewardAdsResponseDto {
  int coinsAmount = 0;
  int jokersAmount = 0;
  static const Schema kSchema;
};

struct DailyBonusResponseDto {
  int coins = 0;
  qint64 nextDailyBonusTimesamp = 0;
  static const Schema kSchema;
};

struct DailyBonusRemainingTimeResponseDto {
  // ReadField accepts a byte, short, int or long for a qint64 member.
  qint64 remainingTimeInSeconds = 0;
  static const Schema kSchema;
};

struct CurrentStoryResponseDto {
  qint64 id = 0;
  QString locale;
  QString content;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
