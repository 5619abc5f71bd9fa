#pragma once

#include "foundation/model/app_context.h"
#include "foundation/model/player.h"

namespace tavlin {

/// The local player; an empty one, whose changes are not kept, while nobody has signed in.
inline std::shared_ptr<Player> LocalPlayerOrEmpty() {
  const auto player = AppContext::Instance().LocalPlayer();
  return player ? player : Player::CreateEmpty();
}

}  // namespace tavlin
