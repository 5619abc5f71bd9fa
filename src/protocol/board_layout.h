#pragma once

// The board's size and its special cells, shared by the client and the local server.

#include <QPoint>

#include <array>

#include "protocol/dto/game_info.h"

namespace tavlin::board_layout {

inline constexpr int kSize = 9;
inline constexpr QPoint kCentre{4, 4};
inline constexpr std::array<QPoint, 8> kStars{
    {{2, 2}, {6, 2}, {2, 6}, {6, 6}, {4, 0}, {0, 4}, {8, 4}, {4, 8}}};
inline constexpr std::array<QPoint, 4> kVortices{{{1, 0}, {8, 1}, {7, 8}, {0, 7}}};

constexpr bool Contains(int x, int y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; }

constexpr dto::BoxTypeDto BoxAt(int x, int y) {
  for (const QPoint star : kStars) {
    if (star == QPoint(x, y)) return dto::BoxTypeDto::STAR;
  }
  for (const QPoint vortex : kVortices) {
    if (vortex == QPoint(x, y)) return dto::BoxTypeDto::VORTEX;
  }
  return dto::BoxTypeDto::EMPTY;
}

/// The layout as a game reply carries it, row by row.
dto::ConfigurationDto Configuration();

}  // namespace tavlin::board_layout
