/*
 * Carries the bets and the kinds of game as two lists joined by id. A GameConfDto does not contain
 * its bets: each entry of `betIds` is looked up among `betConfs`, so several kinds of game can
 * refer to one bet without repeating its price and gain.
 */
#pragma once

// The kinds of game and the bets on offer.

#include "protocol/dto/game_info.h"
#include "protocol/dto/values.h"

namespace tavlin::dto {

enum class CurrencyDto : std::uint8_t { COIN, JOKER };
Names NamesOf(CurrencyDto);

struct BetIdDto {
  QString id;
  static const Schema kSchema;
};

struct BetConfDto {
  QString id;
  int bet = 0;
  int gain = 0;
  CurrencyDto currency = CurrencyDto::COIN;
  int minEloLevel = 0;
  qint64 durationInSec = 0;
  QString name;
  BetTypeDto type = BetTypeDto::STANDARD_BET;
  int turnDuration = 0;
  static const Schema kSchema;
};

struct GameConfDto {
  GameTypeDto type = GameTypeDto::PASS_AND_PLAY;
  int maxTurnDurationInSeconds = 0;
  List<BetIdDto> betIds;  ///< By `BetConfDto::id`.
  static const Schema kSchema;
};

struct GameConfigsDto {
  List<BetConfDto> betConfs;
  List<GameConfDto> gameConfs;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
