#pragma once

// What a move did, in the order in which the board shows it. Positions outside the board are
// logged and left out.

#include <QPoint>

#include <optional>
#include <vector>

#include "protocol/dto/game_state.h"

namespace tavlin {

/// Adds a cell to cells that are sorted by row, then column, before any that equals it.
void InsertInArray(QPoint cell, std::vector<QPoint>& cells);

/// The cells of the letters laid and taken over, in reading order.
std::vector<QPoint> ScoringCells(const dto::DeltaGameState& delta);
/// The stars earned, in reading order.
std::vector<QPoint> StarCells(const dto::DeltaGameState& delta);
/// The last vortex that was set off.
std::optional<QPoint> VortexCell(const dto::DeltaGameState& delta);

/// A seat's score and stars around a move.
struct SeatScores {
  dto::PlayerScoreDto before;
  dto::PlayerScoreDto after;
};

/// What a score panel plays.
struct ScoreChange {
  int score = 0;
  int diff = 0;
  /// Above 0: stars that turn into points. Below 0: stars that are lost.
  int starScore = 0;

  bool operator==(const ScoreChange&) const = default;
};

struct ScoreChanges {
  ScoreChange player;
  ScoreChange opponent;
};

ScoreChanges ChangesOf(const SeatScores& player, const SeatScores& opponent,
                       const dto::DeltaGameState& delta);

}  // namespace tavlin
