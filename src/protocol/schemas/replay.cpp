/*
 * Describes a game replay in three root schemas: a start state, a step, and the response that
 * holds `startState` and `steps`. The start state describes both players in one flat list instead
 * of using a nested schema per player, so a change to one player's members has to be repeated for
 * the other.
 */
#include "protocol/dto/replay.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Root;

constinit const Schema GameReplayStartStateResponseDto::kSchema =
    Root<GameReplayStartStateResponseDto>("GameReplayStartStateResponseDto", 18977782,
                                          [](auto& o, auto field) {
                                            field(1, o.totalPoints);
                                            field(2, o.gain);
                                            // Player 2's block mirrors player 1's, four numbers
                                            // higher: name 3 and 7, picture 4 and 8, colour 5 and
                                            // 9, Elo level 6 and 10. The public ids break the
                                            // pattern and follow `rack` as 14 and 15.
                                            field(3, o.player1Name);
                                            field(4, o.player1Picture);
                                            field(5, o.player1Color);
                                            field(6, o.player1EloLevel);
                                            field(7, o.player2Name);
                                            field(8, o.player2Picture);
                                            field(9, o.player2Color);
                                            field(10, o.player2EloLevel);
                                            field(11, o.playerIndex);
                                            field(12, o.activePlayerIndex);
                                            field(13, o.rack);
                                            field(14, o.player1PublicId);
                                            field(15, o.player2PublicId);
                                          });

// PlayWord2ResponseDto also has `newState` and `delta`, but at 6 and 7 instead of 1 and 2.
constinit const Schema GameReplayStepResponseDto::kSchema = Root<GameReplayStepResponseDto>(
    "GameReplayStepResponseDto", 363864985, [](auto& o, auto field) {
      field(1, o.newState);
      field(2, o.delta);
    });

constinit const Schema GameReplayResponseDto::kSchema =
    Root<GameReplayResponseDto>("GameReplayResponseDto", 2760025477, [](auto& o, auto field) {
      field(1, o.startState);
      field(2, o.steps);
    });

}  // namespace tavlin::dto
