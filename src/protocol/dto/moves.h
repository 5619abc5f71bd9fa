#pragma once

// The replies to what a player does in a turn.

#include "protocol/dto/acknowledgement.h"
#include "protocol/dto/game_info.h"
#include "protocol/dto/game_state.h"
#include "protocol/dto/post_play_actions.h"
#include "protocol/dto/values.h"

namespace tavlin::dto {

/// The reply to a move or a skip. Unless `valid`, the word was refused.
struct PlayWord2ResponseDto {
  bool valid = false;
  QString invalidWord;
  QString invalidCode;
  Ref<OldGameState> oldState;
  Ref<NewGameState> newState;
  Ref<DeltaGameState> delta;
  Ref<GameInfo> info;
  int playerLevel = 0;
  int jokerAdsAmount = 0;
  List<PostPlayAction> postPlayAction;
  static const Schema kSchema;
};

struct GameResignResponseDto {
  qint64 id = 0;
  GameTypeDto type = GameTypeDto::PASS_AND_PLAY;
  List<ActionDto> actions;
  bool theirTurn = false;
  int version = 0;
  static const Schema kSchema;
};

struct NudgeResponseDto {
  GameTypeDto type = GameTypeDto::PASS_AND_PLAY;
  List<ActionDto> actions;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
