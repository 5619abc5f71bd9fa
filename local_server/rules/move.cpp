/*
 * Judges where tiles were laid, takes their letters off a rack, and works out the words and points
 * they bring. ScoreMove relies on tiles that CheckPlacement would accept and does not check them
 * again. Both lay the tiles on a copy of the board and read the lines as unbroken runs of letters.
 */
#include "local_server/rules/move.h"

#include <algorithm>

#include "protocol/board_layout.h"

namespace tavlin::server {
namespace {

/// The unbroken run of letters through a tile, along the step (dx, dy).
Tiles RunThrough(const Board& board, const Tile& tile, int dx, int dy) {
  int x = tile.x;
  int y = tile.y;
  while (board.LetterAt(x - dx, y - dy)) x -= dx, y -= dy;
  Tiles run;
  for (; board.LetterAt(x, y); x += dx, y += dy) run.push_back({x, y, board.LetterAt(x, y)});
  return run;
}

bool IsAcross(const Tiles& tiles) {
  // A single tile counts as across.
  return std::ranges::all_of(tiles, [&](const Tile& tile) { return tile.y == tiles[0].y; });
}

}  // namespace

std::optional<Misplacement> CheckPlacement(const Board& board, const Tiles& tiles) {
  Board filled = board;
  for (const Tile& tile : tiles) {
    // The tiles laid so far count as well, so two tiles for one cell are refused here.
    if (filled.LetterAt(tile.x, tile.y)) return Misplacement::kOccupied;
    filled.Put(tile, 0);
  }
  const bool across = IsAcross(tiles);
  if (!across && std::ranges::any_of(tiles, [&](const Tile& t) { return t.x != tiles[0].x; })) {
    return Misplacement::kNotInLine;
  }
  // The flags serve as the step: (1, 0) across, (0, 1) down. One of them has to be 1, or the run
  // would never end.
  const Tiles run = RunThrough(filled, tiles[0], across, !across);
  // With tiles at columns 3 and 5 and nothing at 4, the run from the first stops at 3 and misses
  // the other.
  if (!std::ranges::all_of(tiles, [&](const Tile& t) { return std::ranges::count(run, t); })) {
    return Misplacement::kGap;
  }
  const bool lone_first_letter = tiles.size() == 1 && board == Board();
  // Asks the board as it was before the move; on the filled one the new tiles would connect to
  // each other.
  if (lone_first_letter ||
      std::ranges::none_of(tiles, [&](const Tile& t) { return board.Connects(t.x, t.y); })) {
    return Misplacement::kNotConnected;
  }
  return std::nullopt;
}

std::optional<std::string> RackWithout(std::string rack, const Tiles& tiles) {
  for (const Tile& tile : tiles) {
    // From the right, as the client's replay does, so that both keep the same order.
    const size_t slot = rack.rfind(tile.letter);
    if (slot == std::string::npos) return std::nullopt;
    rack.erase(slot, 1);
  }
  return rack;
}

Move ScoreMove(const Position& position, Tiles tiles) {
  const int seat = position.active;
  Board board = position.board;
  for (const Tile& tile : tiles) board.Put(tile, seat);

  Move move{.tiles = std::move(tiles)};
  const auto read_word = [&](const Tile& through, bool across) {
    const Tiles run = RunThrough(board, through, across, !across);
    if (run.size() < 2) return;
    std::string& word = move.words.emplace_back();
    for (const Tile& tile : run) {
      word += tile.letter;
      // No letter is taken twice, since a crossing word meets the main word only at a new tile.
      if (board.OwnerAt(tile.x, tile.y) != seat) move.taken.push_back(tile);
    }
  };

  const bool across = IsAcross(move.tiles);
  read_word(move.tiles[0], across);
  for (const Tile& tile : move.tiles) {
    read_word(tile, !across);
    const dto::BoxTypeDto box = board_layout::BoxAt(tile.x, tile.y);
    if (box == dto::BoxTypeDto::STAR) move.stars.push_back(tile);
    if (box == dto::BoxTypeDto::VORTEX) move.vortex = tile;
  }
  // Three tiles that take two letters bring 5 points. If one lies on the vortex, the seat's saved
  // stars and those of this move are added.
  move.points = static_cast<int>(move.tiles.size() + move.taken.size());
  if (move.vortex) move.points += position.stars[seat] + static_cast<int>(move.stars.size());
  return move;
}

}  // namespace tavlin::server
