#pragma once

// Hints and automatic play.

#include "protocol/dto/letters.h"
#include "protocol/dto/values.h"

namespace tavlin::dto {

/// A board position.
struct HintDto {
  int x = 0;
  int y = 0;
  static const Schema kSchema;
};

struct GameHintResponseDto {
  qint64 gameId = 0;
  int gameVersion = 0;  ///< The state for which the hint holds.
  qint64 hintOwnerId = 0;
  List<HintDto> hints;
  static const Schema kSchema;
};

struct UseHintResponseDto {
  Ref<GameHintResponseDto> hint;
  int freeHintQuantity = 0;
  int jokers = 0;
  static const Schema kSchema;
};

struct GameAutoPlayResponseDto {
  qint64 gameId = 0;
  qint64 ownerId = 0;
  List<LetterDto> letters;
  static const Schema kSchema;
};

struct UseAutoPlayResponseDto {
  Ref<GameAutoPlayResponseDto> autoPlay;
  int freeAutoPlayQuantity = 0;
  int jokers = 0;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
