#pragma once

#include "local_server/rules/dice.h"
#include "local_server/rules/move.h"
#include "local_server/words/word_list.h"

// How a position leads to the next. New letters always go to the end of the rack.
namespace tavlin::server {

/// The pass in a row that replaces the rack, and the one that clears the board as well.
inline constexpr int kPassesToResetRack = 2;
inline constexpr int kPassesToResetBoard = 3;

/// An empty board and a rack that spells a word.
Position OpeningPosition(const WordList& words, Dice dice);

Position AfterMove(Position position, const Move& move, const WordList& words, Dice dice);
Position AfterPass(Position position, const WordList& words, Dice dice);

}  // namespace tavlin::server
