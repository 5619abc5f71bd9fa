/*
 * Defines the alternatives of GameEventDto and the records nested in them. They arrive in the
 * `events` list of a DeltaGameState, where the type of an element says what happened.
 */
#pragma once

// What a move can set off.

#include "protocol/dto/letters.h"
#include "protocol/dto/values.h"

namespace tavlin::dto {

// Identical in content to RackResetedDto, so a handler has to go by the type and not by the
// fields.
struct BoardResetedDto {
  List<CharacterDto> rack;
  static const Schema kSchema;
};

struct RackResetedDto {
  List<CharacterDto> rack;
  static const Schema kSchema;
};

struct VortexActivatedDto {
  int x = 0;
  int y = 0;
  static const Schema kSchema;
};

struct StarActivatedDto {
  int x = 0;
  int y = 0;
  static const Schema kSchema;
};

/// One statistic of a finished game.
struct GameStatsDto {
  // Values are arranged by outcome and not by seat, so they cannot be matched to `player1` and
  // `player2` directly.
  int winnerValue = 0;
  int looserValue = 0;
  bool winnerRecord = false;
  bool looserRecord = false;
  static const Schema kSchema;
};

// Travels inside GameFinishedDto and is not an event in its own right.
struct UnlockBetDto {
  qint64 gameId = 0;
  int bet = 0;
  int gain = 0;
  static const Schema kSchema;
};

struct GameFinishedDto {
  int winner = 0;
  QString pictureUrl;
  qint64 nextGameId = 0;
  Ref<GameStatsDto> longestWordStats;
  Ref<GameStatsDto> playedLettersStats;
  Ref<GameStatsDto> stolenLettersStats;
  int nextBet = 0;
  int nextGain = 0;
  int nbWonGamesAgainstHim = 0;
  int nbLostGamesAgainstHim = 0;
  bool canBeFriends = false;
  Ref<UnlockBetDto> unlockBet;
  static const Schema kSchema;
};

struct GainDto {
  int gain = 0;
  static const Schema kSchema;
};

struct GameRewardDto {
  int coins = 0;
  int jokers = 0;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
