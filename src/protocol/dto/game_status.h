#pragma once

// Where a game and its current turn stand. The class of a state is all its information.

#include "protocol/dto/values.h"

namespace tavlin::dto {

struct PlayingStateDto {
  QString dummy;
  static const Schema kSchema;
};

/// The last word was refused: the player may use a joker or skip.
struct WaitingForJokerOrSkipStateDto {
  int availJokerCount = 0;
  static const Schema kSchema;
};

struct WaitingForInitialMoveState {
  QString dummy;
  static const Schema kSchema;
};

struct WaitingForOpponentState {
  QString dummy;
  static const Schema kSchema;
};

struct WaitingForAcceptanceState {
  QString dummy;
  static const Schema kSchema;
};

struct WaitingForConfirmMoveState {
  QString dummy;
  static const Schema kSchema;
};

struct RunningState {
  QString dummy;
  static const Schema kSchema;
};

struct ResignedState {
  QString dummy;
  static const Schema kSchema;
};

struct AutoResignedState {
  QString dummy;
  static const Schema kSchema;
};

struct RejectedState {
  QString dummy;
  static const Schema kSchema;
};

struct CanceledState {
  QString dummy;
  static const Schema kSchema;
};

struct WonState {
  QString dummy;
  static const Schema kSchema;
};

struct GameStateDto {
  GameStateValueDto value;
  bool isFinished = false;
  int statePlayerIndex = 0;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
