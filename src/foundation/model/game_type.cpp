#include "foundation/model/game_type.h"

#include "protocol/dto/values.h"

namespace tavlin {

dto::Names NamesOf(GameType) {
  static constexpr std::array kNames{"RANDOM",      "PASS_AND_PLAY", "FACEBOOK",  "FRIEND_CODE",
                                     "BET_AND_WIN", "PLAYER_CODE",   "REMOTE_AI", "FAKE_PLAYER"};
  return kNames;
}

QString ToString(GameType value) { return dto::ToString(value); }

}  // namespace tavlin
