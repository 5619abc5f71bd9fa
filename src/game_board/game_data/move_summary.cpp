/*
 * Reads a move's delta to find the cells that scored, the stars and the vortex, and works out what
 * both score panels play. Positions pass through one bounds check, and the lists are kept sorted
 * on insertion, so their order does not depend on that of the delta.
 */
#include "game_board/game_data/move_summary.h"

#include <algorithm>

#include "engine/core/log.h"
#include "protocol/board_layout.h"

namespace tavlin {
namespace {

void AddCell(const auto& entry, std::vector<QPoint>& cells) {
  if (board_layout::Contains(entry.x, entry.y)) {
    InsertInArray({entry.x, entry.y}, cells);
  } else {
    Log::Warning("Skipped a position outside the board @ {0}:{1}", entry.x, entry.y);
  }
}

/// Stars that a move earned and, with its vortex, converted at once.
int StarsConvertedAtOnce(const dto::DeltaGameState& delta) {
  // Without a vortex event the move's stars are not converted, so none are counted.
  if (!delta.events.Find<dto::VortexActivatedDto>()) return 0;
  return static_cast<int>(std::ranges::count_if(delta.events, [](const dto::GameEventDto& event) {
    return event.Is<dto::StarActivatedDto>();
  }));
}

}  // namespace

void InsertInArray(QPoint cell, std::vector<QPoint>& cells) {
  const auto row_then_column = [](QPoint point) { return std::pair(point.y(), point.x()); };
  // The row is compared first: (5, 1) goes before (0, 2). The list must already be sorted, and a
  // cell that occurs twice is kept twice.
  cells.insert(std::ranges::lower_bound(cells, row_then_column(cell), {}, row_then_column), cell);
}

std::vector<QPoint> ScoringCells(const dto::DeltaGameState& delta) {
  std::vector<QPoint> cells;
  for (const auto* letters : {&delta.pendingLetters, &delta.stolenLetters}) {
    for (const auto& letter : letters->NonNull()) AddCell(*letter, cells);
  }
  return cells;
}

std::vector<QPoint> StarCells(const dto::DeltaGameState& delta) {
  std::vector<QPoint> cells;
  for (const dto::GameEventDto& event : delta.events) {
    if (const auto star = event.As<dto::StarActivatedDto>()) AddCell(*star, cells);
  }
  return cells;
}

std::optional<QPoint> VortexCell(const dto::DeltaGameState& delta) {
  std::optional<QPoint> last;
  for (const dto::GameEventDto& event : delta.events) {
    // The temporary list lets AddCell do the bounds check: a vortex outside the board leaves it
    // empty, and the one found earlier stands.
    std::vector<QPoint> cell;
    if (const auto vortex = event.As<dto::VortexActivatedDto>()) AddCell(*vortex, cell);
    if (!cell.empty()) last = cell.front();
  }
  return last;
}

ScoreChanges ChangesOf(const SeatScores& player, const SeatScores& opponent,
                       const dto::DeltaGameState& delta) {
  const int at_once = StarsConvertedAtOnce(delta);
  const int my_diff = player.after.score - player.before.score;
  const int their_diff = opponent.after.score - opponent.before.score;
  const int my_stars = player.after.star < player.before.star ? player.before.star : 0;
  const int their_stars =
      std::max(opponent.before.star - opponent.after.star, 0) + (their_diff > 0 ? at_once : 0);
  // The sign depends on whether the other side scored. If the opponent goes from 20 to 35 while
  // the player's stars drop from 2 to 0, the player's starScore is -2.
  return {.player = {player.after.score, my_diff,
                     (their_diff > 0 ? -my_stars : my_stars) + (my_diff > 0 ? at_once : 0)},
          .opponent = {opponent.after.score, their_diff, my_diff > 0 ? -their_stars : their_stars}};
}

}  // namespace tavlin
