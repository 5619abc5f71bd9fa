/*
 * Describes the overview of running and past games, split into those where the player moves and
 * those where the opponent does. Each entry is a nested object with its own summary, so a list can
 * be shown without the full game data.
 */
#include "protocol/dto/game_list.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

// Three names make 0, 1 and 2 the values that can be written.
Names NamesOf(PlayerGameStatusDto) {
  static constexpr const char* kNames[] = {"NONE", "WINNER", "LOOSER"};
  return kNames;
}

constinit const Schema ListGameItemDto::kSchema =
    Nested<ListGameItemDto>("ListGameItemDto", [](auto& o, auto field) {
      field(1, o.id);
      field(2, o.opponentName);
      // As an int, a score of 12 would take three bytes: 3 for the id, 5 for kInt and 24 for the
      // ZigZag value.
      field(3, o.yourScore);
      field(4, o.theirScore);
      field(5, o.reminder);
      field(6, o.theirColor);
      field(7, o.type);
      field(8, o.opponentPicture);
      field(9, o.accepted);
      field(10, o.locale);
      field(11, o.version);
      field(12, o.isActivePlayer);
      field(13, o.owner);
      field(14, o.betPrice);
      field(15, o.playMoveTimeLimitUtcUnixTimestamp);
      field(16, o.betGain);
      field(17, o.state);
      field(18, o.previousGameId);
      field(19, o.haveToBet);
      field(20, o.roomId);
      field(21, o.mediumOpponentPicture);
      field(22, o.opponentLevel);
      field(23, o.opponentPublicId);
      field(24, o.lastPlayedTimestamp);
      field(25, o.playMoveTimeLimit);
      field(26, o.yourStatus);
      field(27, o.betType);
      field(28, o.betInfo);
      // The ids run from 1 to 29 without a gap, so 30 is the next free one.
      field(29, o.turnDuration);
    });

constinit const Schema ListGameResponseDto::kSchema =
    Root<ListGameResponseDto>("ListGameResponseDto", 169776622, [](auto& o, auto field) {
      field(1, o.yourMoves);
      field(2, o.theirMoves);
    });

}  // namespace tavlin::dto
