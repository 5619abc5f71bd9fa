#pragma once

#include <QPoint>

#include <vector>

#include "game_board/placement/placement.h"

namespace tavlin {

/// What a placement would earn if its words were good. The server has the last word.
struct ScorePreview {
  int points = 0;
  int stolenLetters = 0;

  bool operator==(const ScorePreview&) const = default;
};

/// `opponents` are those of the fixed letters that the mover does not own, and `stars` the mover's
/// before the move.
ScorePreview PreviewScore(const Placement& placement, const std::vector<QPoint>& opponents,
                          int stars);

}  // namespace tavlin
