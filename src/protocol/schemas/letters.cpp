/*
 * Describes letters through nested schemas only, so none of them takes a number beside its name.
 * BoardLetterDto repeats the first three fields of LetterDto under the same numbers and adds
 * `owner` as 4.
 */
#include "protocol/dto/letters.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;

constinit const Schema CharacterDto::kSchema =
    Nested<CharacterDto>("CharacterDto", [](auto& o, auto field) { field(1, o.value); });

constinit const Schema LetterDto::kSchema = Nested<LetterDto>("LetterDto", [](auto& o, auto field) {
  field(1, o.character);
  field(2, o.x);
  field(3, o.y);
});

constinit const Schema BoardLetterDto::kSchema =
    Nested<BoardLetterDto>("BoardLetterDto", [](auto& o, auto field) {
      field(1, o.character);
      field(2, o.x);
      field(3, o.y);
      field(4, o.owner);
    });

}  // namespace tavlin::dto
