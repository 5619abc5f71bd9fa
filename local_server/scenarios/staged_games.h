#pragma once

#include "local_server/world/world.h"

// Games for the scenarios, played by the real rules against people who never come back.
namespace tavlin::server {

/// One game in each state that the games list can show, with favourites and unread chat.
void StageFullList(World& world, int64_t player);

/// A game against the computer that the player's best move wins.
void StageMatchPoint(World& world, int64_t player);

}  // namespace tavlin::server
