/*
 * Describes medals, cup badges and league cups as root schemas and names the medal types. `amount`
 * is at 2 in all three; what it counts is identified by the member at 1.
 */
#include "protocol/dto/trophies.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Root;

// UNKNOWN is last, at index 2, so a name appended after it leaves the existing positions
// unchanged.
Names NamesOf(MedalTypeDto) {
  static constexpr const char* kNames[] = {"MOST_ACTIVE", "BEST_PLAYER", "UNKNOWN"};
  return kNames;
}

constinit const Schema MedalDto::kSchema =
    Root<MedalDto>("MedalDto", 3451751304, [](auto& o, auto field) {
      field(1, o.type);
      field(2, o.amount);
    });

constinit const Schema CupBadgeDto::kSchema =
    Root<CupBadgeDto>("CupBadgeDto", 4280621946, [](auto& o, auto field) {
      field(1, o.city);
      field(2, o.amount);
      field(3, o.badgeUrl);
    });

constinit const Schema LeagueCupDto::kSchema =
    Root<LeagueCupDto>("LeagueCupDto", 269250032, [](auto& o, auto field) {
      field(1, o.level);
      field(2, o.amount);
    });

}  // namespace tavlin::dto
