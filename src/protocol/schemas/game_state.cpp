/*
 * Describes a move as the position before it, the position after it and the changes between them.
 * All three are nested types, which GameDataWithReplayResponseDto can hold only as parts of its
 * body.
 */
#include "protocol/dto/game_state.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;

// Seven names allow the values 0 to 6; WriteField throws from 7 on, before it has written anything
// of the field.
Names NamesOf(BoardMessageDto) {
  static constexpr const char* kNames[] = {"NONE",
                                           "INITIAL_PLAY",
                                           "RACK_RESET_2PASS",
                                           "BOARD_RESETED_VORTEX",
                                           "BOARD_RESETED_3PASS",
                                           "NONE_1PASS",
                                           "TURN_TIMEOVER"};
  return kNames;
}

constinit const Schema PlayerScoreDto::kSchema =
    Nested<PlayerScoreDto>("PlayerScoreDto", [](auto& o, auto field) {
      field(1, o.score);
      field(2, o.star);
    });

constinit const Schema OldGameState::kSchema =
    Nested<OldGameState>("OldGameState", [](auto& o, auto field) {
      field(1, o.activePlayer);
      field(2, o.rack);
      field(3, o.board);
      field(4, o.player1);
      field(5, o.player2);
    });

// Members shared with OldGameState have other ids here: activePlayer is 5 instead of 1, and
// player1 is 6 instead of 4.
constinit const Schema NewGameState::kSchema =
    Nested<NewGameState>("NewGameState", [](auto& o, auto field) {
      field(1, o.playState);
      field(2, o.version);
      field(3, o.boardMessage);
      field(4, o.playMoveTimeLimitUtcUnixTimestamp);
      field(5, o.activePlayer);
      field(6, o.player1);
      field(7, o.player2);
      field(8, o.state);
      field(9, o.lastPlayedTimestamp);
    });

constinit const Schema DeltaGameState::kSchema =
    Nested<DeltaGameState>("DeltaGameState", [](auto& o, auto field) {
      field(1, o.pendingLetters);
      field(2, o.newLetters);
      // The numbering jumps from 2 to 5. Closing the gap would renumber stolenLetters and events
      // and break the match with the other side.
      field(5, o.stolenLetters);
      field(6, o.events);
    });

}  // namespace tavlin::dto
