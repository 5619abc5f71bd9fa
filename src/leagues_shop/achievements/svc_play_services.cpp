/*
 * Turns bets, final scores and move replies into achievement unlocks. `ComputeAchievements`
 * measures the longest line through the new letters for `ValidWord` and hands the star count to
 * `CollectStars`; all rules end in `UnlockAchievement`. Nothing here remembers what was unlocked,
 * so an override must expect the same id repeatedly.
 */
#include "leagues_shop/achievements/svc_play_services.h"

#include <QRect>

#include <set>

#include "leagues_shop/achievements/achievements_manager.h"
#include "protocol/dto/moves.h"

namespace tavlin {
namespace {

using Ids = AchievementsManager;
using Cells = std::set<std::pair<int, int>>;

constexpr int kBoardSize = 9;
constexpr int kBigWinMargin = 20;

// Counts the neighbours both ways along the row and along the column, then adds the cell itself
// once. With (3,4), (5,4), (6,4) and (4,5) taken, the cell (4,4) has 1 + 2 in its row and 0 + 1 in
// its column, which gives 1 + 3 = 4.
int GetLongestWordForLetter(int x, int y, const Cells& taken) {
  const auto run = [&](int dx, int dy) {
    int length = 0;
    while (taken.contains({x + dx * (length + 1), y + dy * (length + 1)})) ++length;
    return length;
  };
  return 1 + std::max(run(-1, 0) + run(1, 0), run(0, -1) + run(0, 1));
}

}  // namespace

void SvcPlayServices::Bet(const QString& betId) {
  if (betId.endsWith('2')) UnlockAchievement(Ids::MidBet());
  if (betId.endsWith('3')) UnlockAchievement(Ids::HighBet());
}

void SvcPlayServices::EndOfGame(int myScore, int opponentScore) {
  if (myScore < opponentScore) return;
  UnlockAchievement(Ids::Victory());
  // Widened before the subtraction, so extreme scores cannot overflow an int. 60 to 40 is just
  // enough.
  if (qint64{myScore} - opponentScore >= kBigWinMargin) UnlockAchievement(Ids::BigWin());
  if (opponentScore == 0) UnlockAchievement(Ids::PerfectWin());
}

void SvcPlayServices::ComputeAchievements(const dto::PlayWord2ResponseDto& reply) {
  const dto::DeltaGameState& delta = reply.delta.OrEmpty();
  if (!delta.stolenLetters.empty()) UnlockAchievement(Ids::Thief());
  if (!delta.pendingLetters.empty()) {
    // The board is the one before the move, so the placed letters are passed separately.
    ValidWord(GetLongestWordForLetters(delta.pendingLetters, reply.oldState.OrEmpty().board,
                                       kBoardSize, kBoardSize));
  }
  if (delta.events.Find<dto::VortexActivatedDto>()) UnlockAchievement(Ids::Vortex());
  if (delta.events.Find<dto::StarActivatedDto>()) {
    const dto::NewGameState& state = reply.newState.OrEmpty();
    CollectStars(
        (reply.info.OrEmpty().playerIndex != 0 ? state.player2 : state.player1).OrEmpty().star);
  }
}

// The thresholds add up: 6 letters unlock the first word and those for 4, 5 and 6.
void SvcPlayServices::ValidWord(int letters) {
  UnlockAchievement(Ids::FirstWord());
  if (letters >= 4) UnlockAchievement(Ids::Letters4());
  if (letters >= 5) UnlockAchievement(Ids::Letters5());
  if (letters >= 6) UnlockAchievement(Ids::Letters6());
  if (letters >= 7) UnlockAchievement(Ids::Letters7());
  if (letters >= 8) UnlockAchievement(Ids::Letters8());
}

void SvcPlayServices::CollectStars(int stars) {
  if (stars >= 3) UnlockAchievement(Ids::Stars3());
  if (stars >= 6) UnlockAchievement(Ids::Stars6());
  if (stars >= 9) UnlockAchievement(Ids::Stars9());
}

int SvcPlayServices::GetLongestWordForLetters(const dto::List<dto::LetterDto>& placed,
                                              const dto::List<dto::BoardLetterDto>& board,
                                              int width, int height) {
  const auto cellsOf = [grid = QRect(0, 0, width, height)](const auto& letters) {
    Cells cells;
    for (const auto& letter : letters.NonNull()) {
      // Letters outside the grid are dropped: with a width of 9, x runs from 0 to 8.
      if (grid.contains(letter->x, letter->y)) cells.insert({letter->x, letter->y});
    }
    return cells;
  };
  Cells taken = cellsOf(board);
  taken.merge(cellsOf(placed));

  // Stays 0 when no letter was placed inside the grid.
  int longest = 0;
  for (const auto& [x, y] : cellsOf(placed))
    longest = std::max(longest, GetLongestWordForLetter(x, y, taken));
  return longest;
}

}  // namespace tavlin
