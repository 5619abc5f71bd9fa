/*
 * Turns tiles into the protocol's move string and back, and keeps the board as one string of cells
 * in which a letter's case tells its owner.
 */
#include "local_server/rules/board.h"

namespace tavlin::server {

std::string FormatTiles(const Tiles& tiles) {
  std::string text;
  for (const auto& [x, y, letter] : tiles) {
    if (!text.empty()) text += '.';
    text += {static_cast<char>('0' + x), '.', static_cast<char>('0' + y), '.', letter};
  }
  return text;
}

std::optional<Tiles> ParseTiles(std::string_view text) {
  constexpr size_t kStride = std::string_view("4.4.A.").size();
  Tiles tiles;
  for (size_t at = 0; at + 4 < text.size(); at += kStride) {
    const Tile tile{text[at] - '0', text[at + 2] - '0', text[at + 4]};
    if (!board_layout::Contains(tile.x, tile.y) || tile.letter < 'A' || tile.letter > 'Z') {
      return std::nullopt;
    }
    tiles.push_back(tile);
  }
  // Writing it back checks the separators and the length.
  if (FormatTiles(tiles) != text) return std::nullopt;
  // An empty text passes too and gives an empty list, so callers that need a tile must check for
  // one.
  return tiles;
}

// A short text is filled up with empty cells and a long one cut, so every index on the board stays
// valid.
Board::Board(std::string_view text) : cells_(text) { cells_.resize(kSize * kSize, kEmpty); }

bool Board::Connects(int x, int y) const {
  return QPoint(x, y) == board_layout::kCentre || LetterAt(x - 1, y) || LetterAt(x + 1, y) ||
         LetterAt(x, y - 1) || LetterAt(x, y + 1);
}

Tiles Board::Letters() const {
  Tiles tiles;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (const char letter = LetterAt(x, y)) tiles.push_back({x, y, letter});
    }
  }
  return tiles;
}

void Board::Put(const Tile& tile, int seat) {
  // Setting the bit turns 'A' (65) into 'a' (97). Whatever the cell held is overwritten.
  cells_[tile.y * kSize + tile.x] = static_cast<char>(tile.letter | (seat == 1 ? kSecondSeat : 0));
}

}  // namespace tavlin::server
