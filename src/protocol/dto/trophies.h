#pragma once

// What a player has won in leagues and cups.

#include "protocol/dto/values.h"

namespace tavlin::dto {

enum class MedalTypeDto : std::uint8_t { MOST_ACTIVE, BEST_PLAYER, UNKNOWN };
Names NamesOf(MedalTypeDto);

struct MedalDto {
  MedalTypeDto type = MedalTypeDto::MOST_ACTIVE;
  int amount = 0;
  static const Schema kSchema;
};

struct CupBadgeDto {
  QString city;
  int amount = 0;
  QString badgeUrl;
  static const Schema kSchema;
};

struct LeagueCupDto {
  int level = 0;
  int amount = 0;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
