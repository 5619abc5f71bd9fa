#pragma once

#include "local_server/game_server.h"
#include "local_server/http_front.h"

namespace tavlin {

/// The game server inside the program. It listens on the loopback port of its last run while that
/// is free, since the client keeps the addresses of pictures from one run to the next.
class BuiltInServer {
 public:
  BuiltInServer();

  const QString& Url() const { return front_.Url(); }

 private:
  server::GameServer game_;
  server::HttpFront front_;
};

}  // namespace tavlin
