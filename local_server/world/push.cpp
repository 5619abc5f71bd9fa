/*
 * Builds the JSON payload of a game notification and queues it under the push token of the player
 * in the seat. A player without a token gets nothing.
 */
#include "local_server/world/push.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavlin::server {

void Push(World& world, const Game& game, int seat, PushType type, PushExtras extras) {
  constexpr int kPayloadVersion = 1;
  constexpr int kMostQueued = 100;

  const qint64 addressee = game.seats[seat].player;
  const auto player = world.players.First("id = ? AND push_token != ''", {addressee});
  if (!player) return;

  // Inserting leaves existing keys alone, so an extra with one of these names wins over the value
  // here.
  extras.insert({{"t", static_cast<int>(type)},
                 {"v", kPayloadVersion},
                 {"u", addressee},
                 {"g", qint64{game.id}},
                 {"gv", game.version}});
  QJsonObject data;
  // Numbers travel as strings too: a nudge has "t" as "5".
  for (const auto& [key, value] : extras) data[key] = value.toString();
  world.push_messages.Add({.token = player->push_token, .json = QJsonDocument(data).toJson()});
  // Keeps the newest 100 messages of this token; SQLite takes an OFFSET only after a LIMIT, and -1
  // means no limit.
  world.push_messages.Remove(
      "id IN (SELECT id FROM push_messages WHERE token = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      {player->push_token, kMostQueued});
}

}  // namespace tavlin::server
