#pragma once

#include <optional>
#include <string>
#include <vector>

#include "local_server/rules/position.h"

namespace tavlin::server {

/// Why tiles cannot lie where they were put. The values are the protocol's refusal codes.
enum class Misplacement { kOccupied = 3, kNotConnected = 4, kNotInLine = 5, kGap = 7 };

/// Nothing when the tiles form one unbroken line that joins the game. There is at least one.
std::optional<Misplacement> CheckPlacement(const Board& board, const Tiles& tiles);

/// What is left of a rack without the tiles' letters; nothing when it lacks one of them.
std::optional<std::string> RackWithout(std::string rack, const Tiles& tiles);

/// Well-placed tiles and what they bring the active seat.
struct Move {
  Tiles tiles;
  std::vector<std::string> words;
  /// The opponent's letters in those words.
  Tiles taken;
  /// The tiles that lie on a star cell.
  Tiles stars;
  std::optional<Tile> vortex;
  int points = 0;
};

/// Scores the tiles without asking whether their words exist.
Move ScoreMove(const Position& position, Tiles tiles);

}  // namespace tavlin::server
