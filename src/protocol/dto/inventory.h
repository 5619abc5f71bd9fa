/*
 * Reports balances as counts and features as flags in one reply; a value left unset reads as
 * nothing owned.
 */
#pragma once

// What the player owns.

#include "protocol/dto/values.h"

namespace tavlin::dto {

struct UserInventoryResponseDto {
  int jokerCount = 0;
  int coinsCount = 0;
  int rubyCount = 0;
  bool stopAds = false;
  bool userStats = false;
  bool friendsStats = false;
  bool premium = false;
  qint64 stopAdsUntil = 0;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
