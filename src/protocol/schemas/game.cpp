/*
 * Describes a game in two forms: one flat reply with the whole position, and one that splits it
 * into info, old state, new state and delta. The player attributes are a nested part without a
 * root id. The two replies number their members independently, so no id may be carried over from
 * one to the other.
 */
#include "protocol/dto/game.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

constinit const Schema GameDataWithReplayResponseDto::kSchema = Root<GameDataWithReplayResponseDto>(
    "GameDataWithReplayResponseDto", 2678970837, [](auto& o, auto field) {
      field(1, o.info);
      field(2, o.oldState);
      field(3, o.newState);
      field(4, o.delta);
      field(5, o.playerLevel);
      field(6, o.jokerAdsAmount);
      // The same member name has id 25 in GameDataResponseDto.
      field(7, o.postPlayAction);
      field(8, o.gameHint);
      field(9, o.gameAutoPlay);
    });

// Score and star come first here, which puts name at id 3, while PlayerInfoDto has it at id 1.
constinit const Schema PlayerAttributesDto::kSchema =
    Nested<PlayerAttributesDto>("PlayerAttributesDto", [](auto& o, auto field) {
      field(1, o.score);
      field(2, o.star);
      field(3, o.name);
      field(4, o.color);
      field(5, o.picture);
      field(6, o.publicId);
      field(7, o.level);
    });

constinit const Schema GameDataResponseDto::kSchema =
    Root<GameDataResponseDto>("GameDataResponseDto", 519094626, [](auto& o, auto field) {
      field(1, o.id);
      field(2, o.configuration);
      field(3, o.totalPoints);
      field(4, o.rack);
      field(5, o.activePlayer);
      field(6, o.playerIndex);
      field(7, o.player1);
      field(8, o.player2);
      field(9, o.board);
      field(10, o.type);
      field(11, o.locale);
      field(12, o.playState);
      field(13, o.version);
      field(14, o.boardMessage);
      field(15, o.owner);
      field(16, o.accepted);
      field(17, o.playMoveTimeLimitUtcUnixTimestamp);
      field(18, o.betPrice);
      field(19, o.betGain);
      field(20, o.state);
      field(21, o.roomId);
      field(22, o.creationUnixTimestamp);
      field(23, o.amountSkipAvailable);
      field(24, o.bet);
      // Ids 1 to 25 are all taken, so a new member starts at 26.
      field(25, o.postPlayAction);
    });

}  // namespace tavlin::dto
