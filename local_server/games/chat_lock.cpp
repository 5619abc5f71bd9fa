/*
 * Works out which players keep a game's chat closed and pushes their ids to the other seat. The
 * list is worked out afresh at each call, so a change must be in the world, and in the game passed
 * in, before the push.
 */
#include "local_server/games/chat_lock.h"

#include <QStringList>

#include "local_server/games/game_view.h"
#include "local_server/world/players.h"
#include "local_server/world/push.h"

namespace tavlin::server {

std::vector<int64_t> ChatBlockers(World& world, const Game& game) {
  std::vector<int64_t> blockers;
  for (const int index : {0, 1}) {
    const Seat& seat = game.seats[index];
    // Only a block by this seat's player counts here; one in the other direction adds the other
    // player on their own round.
    if (seat.locks_chat || HasBlocked(world, seat.player, game.seats[1 - index].player) ||
        world.players.Count("id = ? AND is_private", {seat.player}) > 0) {
      blockers.push_back(seat.player);
    }
  }
  return blockers;
}

void PushChatBlockers(World& world, const Game& game, int64_t player) {
  if (RoomId(game).isEmpty()) return;
  QStringList ids;
  // With no blockers the push still goes out with an empty list, which replaces the earlier one.
  for (const int64_t id : ChatBlockers(world, game)) ids << QString::number(id);
  Push(world, game, 1 - game.SeatOf(player), PushType::kChatBlocked,
       {{"r", RoomId(game)}, {"b", ids.join(',')}});
}

}  // namespace tavlin::server
