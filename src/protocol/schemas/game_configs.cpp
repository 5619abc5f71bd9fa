/*
 * Describes the bets on offer and the game kinds that refer to them, gathered under one root type.
 */
#include "protocol/dto/game_configs.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

// WriteField accepts only values below the number of names, here 0 and 1.
Names NamesOf(CurrencyDto) {
  static constexpr const char* kNames[] = {"COIN", "JOKER"};
  return kNames;
}

// List entries must be objects, so a bare number cannot be one; a type with a single field gives
// it a body.
constinit const Schema BetIdDto::kSchema =
    Nested<BetIdDto>("BetIdDto", [](auto& o, auto field) { field(1, o.id); });

constinit const Schema BetConfDto::kSchema =
    Nested<BetConfDto>("BetConfDto", [](auto& o, auto field) {
      field(1, o.id);
      field(2, o.bet);
      field(3, o.gain);
      field(4, o.currency);
      field(5, o.minEloLevel);
      field(6, o.durationInSec);
      field(7, o.name);
      field(8, o.type);
      field(9, o.turnDuration);
    });

constinit const Schema GameConfDto::kSchema =
    Nested<GameConfDto>("GameConfDto", [](auto& o, auto field) {
      field(1, o.type);
      field(2, o.maxTurnDurationInSeconds);
      field(3, o.betIds);
    });

// 2977272928 is sent as -1317694368, and the reader casts it back.
constinit const Schema GameConfigsDto::kSchema =
    Root<GameConfigsDto>("GameConfigsDto", 2977272928, [](auto& o, auto field) {
      field(1, o.betConfs);
      field(2, o.gameConfs);
    });

}  // namespace tavlin::dto
