#pragma once

#include <array>
#include <string>

#include "local_server/rules/board.h"

namespace tavlin::server {

inline constexpr int kRackSize = 6;
inline constexpr int kWinningScore = 30;

/// Everything on the table between two turns. The seats are 0 and 1, and they share the rack.
struct Position {
  Board board;
  std::string rack;
  int active = 0;
  std::array<int, 2> scores{};
  std::array<int, 2> stars{};
  /// How many turns in a row were passed, by either seat.
  int passes = 0;

  bool IsWon() const { return scores[0] >= kWinningScore || scores[1] >= kWinningScore; }

  bool operator==(const Position&) const = default;
};

}  // namespace tavlin::server
