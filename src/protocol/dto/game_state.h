#pragma once

// A game before and after its last move, and the difference between the two.

#include "protocol/dto/game_events.h"
#include "protocol/dto/game_status.h"
#include "protocol/dto/letters.h"
#include "protocol/dto/values.h"

namespace tavlin::dto {

enum class BoardMessageDto : std::uint8_t {
  NONE,
  INITIAL_PLAY,
  RACK_RESET_2PASS,
  BOARD_RESETED_VORTEX,
  BOARD_RESETED_3PASS,
  NONE_1PASS,
  TURN_TIMEOVER
};
Names NamesOf(BoardMessageDto);

struct PlayerScoreDto {
  int score = 0;
  int star = 0;
  static const Schema kSchema;
};

/// Before the last move.
struct OldGameState {
  int activePlayer = 0;
  List<CharacterDto> rack;
  List<BoardLetterDto> board;
  Ref<PlayerScoreDto> player1;
  Ref<PlayerScoreDto> player2;
  static const Schema kSchema;
};

/// After the last move.
struct NewGameState {
  PlayStateDto playState;
  int version = 0;  ///< Only a higher version replaces a state.
  BoardMessageDto boardMessage = BoardMessageDto::NONE;
  qint64 playMoveTimeLimitUtcUnixTimestamp = 0;
  int activePlayer = 0;
  Ref<PlayerScoreDto> player1;
  Ref<PlayerScoreDto> player2;
  Ref<GameStateDto> state;
  qint64 lastPlayedTimestamp = 0;
  static const Schema kSchema;
};

/// What the last move changed.
struct DeltaGameState {
  List<LetterDto> pendingLetters;
  List<CharacterDto> newLetters;
  List<LetterDto> stolenLetters;
  List<GameEventDto> events;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
