/*
 * Pairs the members of hint and auto-play messages with field numbers. Each schema is a generic
 * lambda that passes number and member to whatever `field` callable it receives, so the lambdas
 * hold no state and settle nothing about the encoding. HintDto is built with Nested, from a name
 * alone, while the responses go through Root, which also takes a number.
 */
#include "protocol/dto/hints.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

constinit const Schema HintDto::kSchema = Nested<HintDto>("HintDto", [](auto& o, auto field) {
  field(1, o.x);
  field(2, o.y);
});

constinit const Schema GameHintResponseDto::kSchema =
    Root<GameHintResponseDto>("GameHintResponseDto", 2422855269, [](auto& o, auto field) {
      field(1, o.gameId);
      field(2, o.gameVersion);
      field(3, o.hintOwnerId);
      field(4, o.hints);
    });

constinit const Schema UseHintResponseDto::kSchema =
    Root<UseHintResponseDto>("UseHintResponseDto", 860705904, [](auto& o, auto field) {
      field(1, o.hint);
      field(2, o.freeHintQuantity);
      field(3, o.jokers);
    });

constinit const Schema GameAutoPlayResponseDto::kSchema =
    Root<GameAutoPlayResponseDto>("GameAutoPlayResponseDto", 3906329321, [](auto& o, auto field) {
      field(1, o.gameId);
      // The number comes from the argument, not from the place in the list: ownerId is the second
      // call but has number 3.
      field(3, o.ownerId);
      field(4, o.letters);
    });

constinit const Schema UseAutoPlayResponseDto::kSchema =
    Root<UseAutoPlayResponseDto>("UseAutoPlayResponseDto", 1382374260, [](auto& o, auto field) {
      field(1, o.autoPlay);
      field(2, o.freeAutoPlayQuantity);
      field(3, o.jokers);
    });

}  // namespace tavlin::dto
