/*
 * Supplies the names of the player colours, listed in the order of the enum's members.
 */
#include "foundation/colors/player_color.h"

#include "protocol/dto/values.h"

namespace tavlin {

dto::Names NamesOf(EPlayerColor) {
  // Static, because the returned span only points at the array and does not own it.
  static constexpr std::array kNames{"GREY", "PINK", "BLUE", "ORANGE", "GREEN"};
  return kNames;
}

QString ToString(EPlayerColor value) { return dto::ToString(value); }

}  // namespace tavlin
