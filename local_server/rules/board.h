#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/board_layout.h"

namespace tavlin::server {

/// A letter, A to Z, at column x and row y.
struct Tile {
  int x = 0;
  int y = 0;
  char letter = 0;

  bool operator==(const Tile&) const = default;
};

using Tiles = std::vector<Tile>;

/// The move string of the protocol: "4.4.A.5.4.B".
std::string FormatTiles(const Tiles& tiles);

/// Nothing unless the text is a move string whose cells are all on the board.
std::optional<Tiles> ParseTiles(std::string_view text);

/// The letters on the board, each owned by seat 0 or seat 1.
class Board {
 public:
  static constexpr int kSize = board_layout::kSize;

  Board() = default;

  /// Row after row: a dot for an empty cell, a capital for seat 0, a small letter for seat 1.
  explicit Board(std::string_view text);
  const std::string& Text() const { return cells_; }

  /// 0 for an empty cell and for one beyond the edge.
  char LetterAt(int x, int y) const {
    const char cell = board_layout::Contains(x, y) ? cells_[y * kSize + x] : kEmpty;
    return cell == kEmpty ? '\0' : static_cast<char>(cell & ~kSecondSeat);
  }

  int OwnerAt(int x, int y) const { return (cells_[y * kSize + x] & kSecondSeat) ? 1 : 0; }

  /// Whether a letter laid here joins the game: next to another letter, or on the centre.
  bool Connects(int x, int y) const;

  Tiles Letters() const;
  void Put(const Tile& tile, int seat);

  bool operator==(const Board&) const = default;

 private:
  static constexpr char kEmpty = '.';
  static constexpr char kSecondSeat = 'a' - 'A';

  std::string cells_ = std::string(kSize * kSize, kEmpty);
};

}  // namespace tavlin::server
