/*
 * GameReplayResponseDto ties a replay together: one start state, then the steps in the order in
 * which the message lists them.
 */
#pragma once

// A finished game, move by move.

#include "protocol/dto/game_state.h"
#include "protocol/dto/letters.h"
#include "protocol/dto/values.h"

namespace tavlin::dto {

struct GameReplayStartStateResponseDto {
  int totalPoints = 0;
  int gain = 0;
  QString player1Name;
  QString player1Picture;
  QString player1Color;
  int player1EloLevel = 0;
  QString player2Name;
  QString player2Picture;
  QString player2Color;
  int player2EloLevel = 0;
  int playerIndex = 0;
  int activePlayerIndex = 0;
  List<CharacterDto> rack;
  QString player1PublicId;
  QString player2PublicId;
  static const Schema kSchema;
};

struct GameReplayStepResponseDto {
  // Both pointers start null and are filled independently, so test each before use; OrEmpty()
  // would pass off a missing state as a default one.
  Ref<NewGameState> newState;
  Ref<DeltaGameState> delta;
  static const Schema kSchema;
};

struct GameReplayResponseDto {
  Ref<GameReplayStartStateResponseDto> startState;
  List<GameReplayStepResponseDto> steps;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
