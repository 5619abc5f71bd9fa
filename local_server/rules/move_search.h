#pragma once

#include <optional>
#include <vector>

#include "local_server/rules/dice.h"
#include "local_server/rules/move.h"
#include "local_server/words/word_list.h"

namespace tavlin::server {

inline constexpr int kTopLevel = 9;

/// Every legal move of the active seat, each once, the most points first.
std::vector<Move> FindMoves(const WordList& words, const Position& position);

/// The move that a player of a level from 1 to kTopLevel makes; nothing when they have to pass.
/// It never forms an offensive word.
std::optional<Move> ChooseMove(const WordList& words, const Position& position, int level,
                               Dice dice);

/// The strongest move, always the same one for a position.
std::optional<Move> BestMove(const WordList& words, const Position& position);

}  // namespace tavlin::server
