/*
 * Describes the responses to playing a word, resigning and nudging, each as a root schema with its
 * own number.
 */
#include "protocol/dto/moves.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Root;

constinit const Schema PlayWord2ResponseDto::kSchema =
    Root<PlayWord2ResponseDto>("PlayWord2ResponseDto", 1927781834, [](auto& o, auto field) {
      field(1, o.valid);
      field(2, o.invalidWord);
      field(3, o.invalidCode);
      // The numbering goes from 3 to 5 here, so counting the lines gives the wrong number from
      // this point on: `oldState` is the fourth call.
      field(5, o.oldState);
      field(6, o.newState);
      field(7, o.delta);
      field(8, o.info);
      field(9, o.playerLevel);
      field(10, o.jokerAdsAmount);
      field(11, o.postPlayAction);
    });

constinit const Schema GameResignResponseDto::kSchema =
    Root<GameResignResponseDto>("GameResignResponseDto", 1324061532, [](auto& o, auto field) {
      field(1, o.id);
      field(2, o.type);
      field(3, o.actions);
      field(4, o.theirTurn);
      field(5, o.version);
    });

// `type` and `actions` are 1 and 2 here but 2 and 3 in GameResignResponseDto, where `id` comes
// first.
constinit const Schema NudgeResponseDto::kSchema =
    Root<NudgeResponseDto>("NudgeResponseDto", 3618797027, [](auto& o, auto field) {
      field(1, o.type);
      field(2, o.actions);
    });

}  // namespace tavlin::dto
