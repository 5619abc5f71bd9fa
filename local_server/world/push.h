#pragma once

#include <QVariant>

#include "local_server/world/world.h"

namespace tavlin::server {

/// The protocol's notification types that this server sends.
enum class PushType {
  kPlay = 0,
  kInvite = 1,
  kReject = 2,
  kLost = 3,
  kWon = 4,
  kNudge = 5,
  kCancel = 6,
  kAutoSkip = 7,
  kChat = 11,
  kChatBlocked = 12,
};

using PushExtras = std::map<QString, QVariant>;

/// Queues a notification about a game for the device of whoever has the seat, if they have one.
void Push(World& world, const Game& game, int seat, PushType type, PushExtras extras = {});

}  // namespace tavlin::server
