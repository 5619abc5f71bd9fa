/*
 * Walks from each laid cell in four directions through unbroken letters and gathers the opponents'
 * letters it meets, each once even when several walks reach it.
 */
#include "game_board/placement/score_preview.h"

#include "protocol/board_layout.h"

namespace tavlin {

ScorePreview PreviewScore(const Placement& placement, const std::vector<QPoint>& opponents,
                          int stars) {
  std::vector<QPoint> stolen;
  bool onVortex = false;
  for (const QPoint cell : placement.laid) {
    for (const QPoint step : kNeighbourSteps) {
      for (QPoint at = cell + step; HasCell(placement.fixed, at) || HasCell(placement.laid, at);
           at += step) {
        if (HasCell(opponents, at) && !HasCell(stolen, at)) stolen.push_back(at);
      }
    }
    const dto::BoxTypeDto box = board_layout::BoxAt(cell.x(), cell.y());
    onVortex |= box == dto::BoxTypeDto::VORTEX;
    stars += box == dto::BoxTypeDto::STAR;
  }
  const int letters = static_cast<int>(placement.laid.size() + stolen.size());
  // Stars pay only when a laid cell is on a vortex: three laid letters, two stolen, one star owned
  // and one covered give 3 + 2 + 2 = 7, or 5 without the vortex.
  return {letters + (onVortex ? stars : 0), static_cast<int>(stolen.size())};
}

}  // namespace tavlin
