/*
 * Describes what can happen during and at the end of a game: resets, activated squares, final
 * statistics, unlocked bets and rewards. None of these types has a root id, so they reach the wire
 * only as part of another object's body. There the type byte, not the body, says which class
 * follows.
 */
#include "protocol/dto/game_events.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;

constinit const Schema BoardResetedDto::kSchema =
    Nested<BoardResetedDto>("BoardResetedDto", [](auto& o, auto field) { field(1, o.rack); });

// The body looks exactly like that of BoardResetedDto. Where both are alternatives of a OneOf, the
// index in its type list is all that separates them, so reordering that list changes the meaning
// of the byte.
constinit const Schema RackResetedDto::kSchema =
    Nested<RackResetedDto>("RackResetedDto", [](auto& o, auto field) { field(1, o.rack); });

constinit const Schema VortexActivatedDto::kSchema =
    Nested<VortexActivatedDto>("VortexActivatedDto", [](auto& o, auto field) {
      field(1, o.x);
      field(2, o.y);
    });

// Coordinates use the same ids as in VortexActivatedDto, again leaving the distinction to the type
// byte.
constinit const Schema StarActivatedDto::kSchema =
    Nested<StarActivatedDto>("StarActivatedDto", [](auto& o, auto field) {
      field(1, o.x);
      field(2, o.y);
    });

// Winner and looser alternate, values before records; swapped ids would still decode but credit
// the wrong player.
constinit const Schema GameStatsDto::kSchema =
    Nested<GameStatsDto>("GameStatsDto", [](auto& o, auto field) {
      field(1, o.winnerValue);
      field(2, o.looserValue);
      field(3, o.winnerRecord);
      field(4, o.looserRecord);
    });

// Bet and gain are ids 2 and 3 here, but the next bet and gain in GameFinishedDto are 7 and 8.
constinit const Schema UnlockBetDto::kSchema =
    Nested<UnlockBetDto>("UnlockBetDto", [](auto& o, auto field) {
      field(1, o.gameId);
      field(2, o.bet);
      field(3, o.gain);
    });

constinit const Schema GameFinishedDto::kSchema =
    Nested<GameFinishedDto>("GameFinishedDto", [](auto& o, auto field) {
      field(1, o.winner);
      field(2, o.pictureUrl);
      field(3, o.nextGameId);
      field(4, o.longestWordStats);
      field(5, o.playedLettersStats);
      field(6, o.stolenLettersStats);
      field(7, o.nextBet);
      field(8, o.nextGain);
      field(9, o.nbWonGamesAgainstHim);
      field(10, o.nbLostGamesAgainstHim);
      field(11, o.canBeFriends);
      field(12, o.unlockBet);
    });

constinit const Schema GainDto::kSchema =
    Nested<GainDto>("GainDto", [](auto& o, auto field) { field(1, o.gain); });

constinit const Schema GameRewardDto::kSchema =
    Nested<GameRewardDto>("GameRewardDto", [](auto& o, auto field) {
      field(1, o.coins);
      field(2, o.jokers);
    });

}  // namespace tavlin::dto
