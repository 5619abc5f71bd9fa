/*
 * Reads the open game from the application's context and the time from the synchronised server
 * clock, keeping no state of its own.
 */
#include "game_board/game_data/current_game.h"

#include "foundation/model/app_context.h"
#include "foundation/model/game_context.h"
#include "server_client/clock/svc_time_sync.h"

namespace tavlin {

dto::Ref<GameData> CurrentGame() {
  const auto context = AppContext::Instance().GameContext();
  return context ? context->GameDto : nullptr;
}

qint64 ServerUnixTime() { return SvcTimeSync::Instance().UtcNow().toSecsSinceEpoch(); }

}  // namespace tavlin
