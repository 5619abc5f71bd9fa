// What the board tells the player before a move: the hint markers and the score preview.

#include "engine/scene/templates.h"
#include "foundation/model/app_context.h"
#include "foundation/model/game_context.h"
#include "game_board/letters/board_letters_builder.h"
#include "game_board/letters/present.h"
#include "game_board/placement/score_preview.h"
#include "game_board/placement/word_manager.h"
#include "protocol/dto/game.h"

namespace tavlin {
namespace {

// A marker waits 0.03 for each column between it and the centre and 0.075 for each row rank, so
// the hint spreads outwards and row by row. Two columns off in the first row gives 2 * 0.03 + 1 *
// 0.075 = 0.135.
constexpr double kHintDelayPerColumn = 0.03;
constexpr double kHintDelayPerRow = 0.075;

}  // namespace

// Markers of an earlier hint are hidden first, so two hints never share the list.
void BoardLettersBuilder::ShowGameHint(const dto::GameHintResponseDto& hint,
                                       const QColor& hintColor) {
  HideGameHint();
  auto cells = Present(hint.hints);
  // Rows must come out in groups, highest y first, because the rank below rises only when y
  // changes from one cell to the next.
  std::ranges::stable_sort(cells, std::greater(), [](const auto& cell) { return cell->y; });

  int rowRank = 0;
  int row = -1;
  for (const auto& cell : cells) {
    const CellContainer* container = CheckedContainer(cell->x, cell->y);
    if (!container) continue;
    // Rows 7, 7, 5 get ranks 1, 1, 2. A cell that was skipped above raises no rank.
    rowRank += std::exchange(row, cell->y) != cell->y;
    auto* marker = Instantiate<HintController>("prefabs/board/Hint", container->object());
    SetSiblingIndex(marker->object(), 1);
    const int fromCentre = std::abs(board_layout::kCentre.x() - cell->x);
    marker->Show(hintColor, fromCentre * kHintDelayPerColumn + rowRank * kHintDelayPerRow);
    hintControlList_.emplace_back(marker);
  }
}

// The list is emptied before the loop, so a second call finds nothing to hide. A marker destroyed
// in the meantime reads as null.
void BoardLettersBuilder::HideGameHint() {
  for (HintController* marker : std::exchange(hintControlList_, {})) {
    if (marker) marker->Hide();
  }
}

void BoardLettersBuilder::ComputeScore() {
  const LetterState* last = currentWord() ? currentWord()->GetLastLetter() : nullptr;
  const auto context = AppContext::Instance().GameContext();
  if (!last || !context) return;

  const auto& game = context->GameDto.OrEmpty();
  const auto& state = game.newState.OrEmpty();
  const auto& mover = (last->owner() == 0 ? state.player1 : state.player2).OrEmpty();
  const Placement& placement = currentWord()->placement();
  std::vector<QPoint> opponents = placement.fixed;
  // Leaves the fixed cells whose tile belongs to the other player; empty cells and the mover's own
  // tiles go.
  std::erase_if(opponents, [&](QPoint cell) {
    const LetterObject* tile = LetterAt(cell.x(), cell.y());
    return !tile || tile->letterState()->owner() == last->owner();
  });

  const auto [points, stolenLetters] = PreviewScore(placement, opponents, mover.star);
  // The sum is taken in 64 bits so that it cannot overflow. Reaching the total exactly is a
  // victory: 95 + 5 against 100 is not below it.
  if (qint64{mover.score} + points < game.info.OrEmpty().totalPoints) {
    emit iconScore(points);
  } else {
    emit victoryLiveScore();
  }
  if (stolenLetters != 0) {
    emit stealScore(stolenLetters);
  } else {
    emit letterHideStealScore();
  }
}

}  // namespace tavlin
