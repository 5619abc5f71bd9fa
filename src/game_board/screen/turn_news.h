#pragma once

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "server_client/network/keyed_act.h"

namespace tavlin {

/// Tells the player what became of a move, a skip or a joker, hint or wand whose answer had been
/// awaited, wherever they are; the open game follows the server's.
void TellNewsOfTurns();

/// Where the open board hears of a help that had been awaited and was given: a hint or a wand
/// leaves the game's version as it was, so no reload would show what it gave.
struct TurnNews : QObject {
  static TurnNews& Instance() { return Global<TurnNews>(); }

  /// The answer is of the help's reply type.
  Event<const ActNews&> OnHelpGiven;
};

}  // namespace tavlin
