#pragma once

#include "game_board/game_data/game_data_queries.h"

namespace tavlin {

/// The game that is open, or null.
dto::Ref<GameData> CurrentGame();

/// The server's clock in whole Unix seconds, the unit of a game's deadlines.
qint64 ServerUnixTime();

}  // namespace tavlin
