#pragma once

// Letters in the rack and on the board.

#include "protocol/dto/values.h"

namespace tavlin::dto {

/// A letter of the rack.
struct CharacterDto {
  QString value;
  static const Schema kSchema;
};

/// A letter at a board position.
struct LetterDto {
  QString character;
  int x = 0;
  int y = 0;
  static const Schema kSchema;
};

struct BoardLetterDto {
  QString character;
  int x = 0;
  int y = 0;
  int owner = 0;  ///< A seat.
  static const Schema kSchema;
};

}  // namespace tavlin::dto
