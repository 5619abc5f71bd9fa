/*
 * Describes the inventory response as one root schema whose members are numbered 1 to 8 without a
 * gap, with `stopAds` at 4 kept apart from `stopAdsUntil` at 8.
 */
#include "protocol/dto/inventory.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Root;

constinit const Schema UserInventoryResponseDto::kSchema =
    Root<UserInventoryResponseDto>("UserInventoryResponseDto", 3362247533, [](auto& o, auto field) {
      field(1, o.jokerCount);
      field(2, o.coinsCount);
      field(3, o.rubyCount);
      field(4, o.stopAds);
      field(5, o.userStats);
      field(6, o.friendsStats);
      field(7, o.premium);
      field(8, o.stopAdsUntil);
    });

}  // namespace tavlin::dto
