#pragma once

#include <QStringList>

#include <array>
#include <map>

#include "game_board/game_data/game_data_queries.h"

namespace tavlin {

/// What lies on the table once a game's last move has been played. Two answers of the server can
/// describe the same position by different old states and deltas; this makes them comparable.
struct TablePosition {
  struct Letter {
    QString text;
    int owner = 0;

    bool operator==(const Letter&) const = default;
  };

  static TablePosition Of(const GameData& game);

  bool operator==(const TablePosition&) const = default;

  /// By column and row.
  std::map<std::pair<int, int>, Letter> board;
  /// Sorted.
  QStringList rack;
  std::array<int, 2> scores{};
  std::array<int, 2> stars{};
};

}  // namespace tavlin
