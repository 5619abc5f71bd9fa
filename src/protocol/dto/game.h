#pragma once

// A whole game, as it is loaded and as it is created.

#include "protocol/dto/game_info.h"
#include "protocol/dto/game_state.h"
#include "protocol/dto/game_status.h"
#include "protocol/dto/hints.h"
#include "protocol/dto/letters.h"
#include "protocol/dto/post_play_actions.h"
#include "protocol/dto/values.h"

namespace tavlin::dto {

/// The form in which the client keeps every game. The position is `oldState` plus `delta`.
struct GameDataWithReplayResponseDto {
  Ref<GameInfo> info;
  Ref<OldGameState> oldState;
  Ref<NewGameState> newState;
  Ref<DeltaGameState> delta;
  int playerLevel = 0;
  int jokerAdsAmount = 0;
  List<PostPlayAction> postPlayAction;
  Ref<GameHintResponseDto> gameHint;
  Ref<GameAutoPlayResponseDto> gameAutoPlay;
  static const Schema kSchema;
};

struct PlayerAttributesDto {
  int score = 0;
  int star = 0;
  QString name;
  QString color;
  QString picture;
  QString publicId;
  int level = 0;
  static const Schema kSchema;
};

/// The flat form in which a new game arrives.
struct GameDataResponseDto {
  qint64 id = 0;
  Ref<ConfigurationDto> configuration;
  int totalPoints = 0;
  List<CharacterDto> rack;
  int activePlayer = 0;
  int playerIndex = 0;
  Ref<PlayerAttributesDto> player1;
  Ref<PlayerAttributesDto> player2;
  List<BoardLetterDto> board;
  GameTypeDto type = GameTypeDto::PASS_AND_PLAY;
  QString locale;
  PlayStateDto playState;
  int version = 0;
  BoardMessageDto boardMessage = BoardMessageDto::NONE;
  bool owner = false;
  bool accepted = false;
  qint64 playMoveTimeLimitUtcUnixTimestamp = 0;
  int betPrice = 0;
  int betGain = 0;
  Ref<GameStateDto> state;
  QString roomId;
  qint64 creationUnixTimestamp = 0;
  int amountSkipAvailable = 0;
  Ref<BetInfo> bet;
  List<PostPlayAction> postPlayAction;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
