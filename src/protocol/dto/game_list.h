/*
 * Describes each game by one flat summary, sorted into two lists by whose move it is. Unlike
 * GameInfo, which numbers the seats and gives the local player's index, an item is already told
 * from the player's side, with `yourScore` and `theirScore`, so no seat has to be worked out.
 */
#pragma once

// The player's games, as the home screen lists them.

#include "protocol/dto/game_info.h"
#include "protocol/dto/game_status.h"
#include "protocol/dto/values.h"

namespace tavlin::dto {

enum class PlayerGameStatusDto : std::uint8_t { NONE, WINNER, LOOSER };
Names NamesOf(PlayerGameStatusDto);

struct ListGameItemDto {
  qint64 id = 0;
  QString opponentName;
  int yourScore = 0;
  int theirScore = 0;
  int reminder = 0;
  QString theirColor;
  GameTypeDto type = GameTypeDto::PASS_AND_PLAY;
  QString opponentPicture;
  bool accepted = false;
  QString locale;
  int version = 0;
  bool isActivePlayer = false;
  bool owner = false;
  int betPrice = 0;
  qint64 playMoveTimeLimitUtcUnixTimestamp = 0;
  int betGain = 0;
  Ref<GameStateDto> state;
  qint64 previousGameId = 0;
  bool haveToBet = false;
  QString roomId;
  QString mediumOpponentPicture;
  int opponentLevel = 0;
  QString opponentPublicId;
  qint64 lastPlayedTimestamp = 0;
  qint64 playMoveTimeLimit = 0;
  // NONE is the default, so an item without a result counts neither as won nor as lost.
  PlayerGameStatusDto yourStatus = PlayerGameStatusDto::NONE;
  BetTypeDto betType = BetTypeDto::STANDARD_BET;
  // The price, gain and type of a bet also exist as plain fields of the item; this record adds the
  // bet's `id`.
  Ref<BetInfo> betInfo;
  int turnDuration = 0;
  static const Schema kSchema;
};

struct ListGameResponseDto {
  List<ListGameItemDto> yourMoves;
  List<ListGameItemDto> theirMoves;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
