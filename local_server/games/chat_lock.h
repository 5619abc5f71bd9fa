#pragma once

// Who keeps the chat room of a game closed.

#include <vector>

#include "local_server/world/world.h"

namespace tavlin::server {

/// Those who have locked the room, blocked the other player altogether or gone private.
std::vector<int64_t> ChatBlockers(World& world, const Game& game);

/// Tells the player's opponent who the blockers are now.
void PushChatBlockers(World& world, const Game& game, int64_t player);

}  // namespace tavlin::server
