#pragma once

namespace tavlin {

/// Tells the player what became of a move, a skip or a joker, hint or wand whose answer had been
/// awaited, wherever they are; the open game follows the server's.
void TellNewsOfTurns();

}  // namespace tavlin
