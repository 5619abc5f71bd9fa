/*
 * Judges the shape of a move from two lists of cells, without changing them. InvalidWordCode runs
 * the three tests in turn and reports the first that fails. CanSendWord is separate: it looks at
 * the centre and the number of letters, not at the line.
 */
#include "game_board/placement/placement.h"

#include "protocol/board_layout.h"

namespace tavlin {

bool Placement::IsCurrentWordAligned() const {
  const auto inColumn = [this](QPoint cell) { return cell.x() == laid.front().x(); };
  const auto inRow = [this](QPoint cell) { return cell.y() == laid.front().y(); };
  return std::ranges::all_of(laid, inColumn) || std::ranges::all_of(laid, inRow);
}

bool Placement::IsCurrentWordHaveNotSpace() const {
  if (laid.size() < 2) return IsCurrentWordConnected();

  const auto holdsLetter = [this](QPoint at) { return HasCell(laid, at) || HasCell(fixed, at); };
  // The first two cells give the direction, so the cells must already be in one line. With (4,4)
  // and (6,4) laid around a fixed (5,4), the walk covers three cells and counts two as laid, so
  // there is no gap.
  const QPoint step = laid[0].x() == laid[1].x() ? QPoint(0, 1) : QPoint(1, 0);
  QPoint cell = laid.front();
  while (holdsLetter(cell - step)) cell -= step;
  size_t laidInRun = 0;
  for (; holdsLetter(cell); cell += step) laidInRun += !HasCell(fixed, cell);
  return laidInRun == laid.size();
}

bool Placement::IsCurrentWordConnected() const {
  return std::ranges::any_of(laid, [this](QPoint cell) {
    const auto leadsToFixed = [&](QPoint step) { return HasCell(fixed, cell + step); };
    return cell == board_layout::kCentre || std::ranges::any_of(kNeighbourSteps, leadsToFixed);
  });
}

QString Placement::InvalidWordCode() const {
  // Alignment comes first because the gap test relies on it. With nothing laid the result is "7".
  if (!IsCurrentWordAligned()) return "5";
  if (!IsCurrentWordHaveNotSpace()) return "7";
  if (!IsCurrentWordConnected()) return "4";
  return {};
}

bool Placement::CanSendWord() const {
  if (HasCell(fixed, board_layout::kCentre)) return !laid.empty();
  return laid.size() >= 2 && HasCell(laid, board_layout::kCentre);
}

size_t Placement::LastLetterIndex() const {
  // Along a row or column x + y grows by one per cell, so the largest sum marks the end.
  const auto reach = [](QPoint cell) { return cell.x() + cell.y(); };
  return std::ranges::max_element(laid, {}, reach) - laid.begin();
}

}  // namespace tavlin
