#pragma once

#include <QtGlobal>

#include <algorithm>

namespace tavlin {

/// Seconds between two requests for a game that nothing else tells of, whose turns last
/// `turnSeconds`: about fifteen in a turn, so that a move of the opponent reaches a turn of a
/// minute in four seconds; never more often than every three.
inline double UnaskedPace(qint64 turnSeconds) {
  constexpr double kLooksInATurn = 15;
  constexpr double kQuickest = 3;
  return std::max(static_cast<double>(turnSeconds) / kLooksInATurn, kQuickest);
}

}  // namespace tavlin
