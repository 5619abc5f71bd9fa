#pragma once

#include <QPoint>
#include <QString>

#include <algorithm>
#include <vector>

namespace tavlin {

/// The geometry of a move, which is all that the client checks before it asks the server.
struct Placement {
  /// The cells of this turn's letters, in the order in which they were first laid.
  std::vector<QPoint> laid;
  /// The cells of the letters of earlier moves.
  std::vector<QPoint> fixed;

  bool IsCurrentWordAligned() const;
  /// One letter alone counts as having a gap unless it is connected.
  bool IsCurrentWordHaveNotSpace() const;
  bool IsCurrentWordConnected() const;
  /// "5" not in one line, "7" a gap, "4" not touching the board; empty for a move to send.
  QString InvalidWordCode() const;
  /// The first move covers the centre with two letters at least; any other needs one letter.
  bool CanSendWord() const;
  /// The index in `laid`, which must not be empty, of the letter that ends the word.
  size_t LastLetterIndex() const;
};

inline bool HasCell(const std::vector<QPoint>& cells, QPoint cell) {
  return std::ranges::find(cells, cell) != cells.end();
}

inline constexpr QPoint kNeighbourSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace tavlin
