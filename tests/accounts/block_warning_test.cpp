/*
 * Checks the question asked before a player is blocked. The expected texts are put together from
 * localization keys, so the test fixes which lines appear, in what order and with which values,
 * but not their wording.
 */
#include "accounts/profile/block_warning.h"

#include <gmock/gmock.h>

#include "foundation/localization/locale_utils.h"
#include "support/foundation.h"
#include "support/sandbox.h"

namespace tavlin::test {
namespace {

using LocaleUtils::Get;

constexpr auto kBlocked = "BLOCKD";

// By default a game under way against the blocked player, with the score at 12 to 7.
dto::ListGameItemDto Game(int price, int gain, bool accepted = true, bool finished = false) {
  return {.opponentName = "Guest 4321",
          .yourScore = 12,
          .theirScore = 7,
          .accepted = accepted,
          .betPrice = price,
          .betGain = gain,
          .state = dto::GameStateDto{.isFinished = finished},
          .opponentPublicId = kBlocked};
}

// Only the games under way end as lost, each with its stake; an invitation, a finished game and a
// game against somebody else leave the plain question.
TEST(BlockWarning, NamesEachRunningGameAndItsStake) {
  Sandbox sandbox;
  Foundation foundation{sandbox};
  const QString name = LocaleUtils::GetPlayerName("Guest 4321");
  const QString plain = Get("Txt.Popup.BlackList.Block.Message");
  const QString staked = Get("Txt.Popup.BlackList.Block.Running.Game", 12, 7, 25, name, 50);
  // A game with a price of 0 takes this line, which is given no stake.
  const QString free = Get("Txt.Popup.BlackList.Block.Running.Free", 12, 7);
  const QString end = Get("Txt.Popup.BlackList.Block.Running.End");
  dto::ListGameItemDto other = Game(25, 50);
  other.opponentPublicId = "OTHER1";

  // Two running games are counted in the heading, then each has its line in the listed order, and
  // a single end closes the text.
  const std::pair<std::vector<dto::ListGameItemDto>, QString> kCases[] = {
      {{}, plain},
      {{Game(25, 50, /*accepted=*/false), Game(25, 50, true, /*finished=*/true), other}, plain},
      {{Game(25, 50)},
       QStringList{Get("Txt.Popup.BlackList.Block.Running.One", name), staked, end}.join('\n')},
      {{Game(25, 50), Game(0, 0)},
       QStringList{Get("Txt.Popup.BlackList.Block.Running.Many", name, 2), staked, free, end}.join(
           '\n')}};
  for (const auto& [listed, text] : kCases) {
    dto::ListGameResponseDto games;
    // All go into one list, so only a game's own fields can tell whether it counts.
    for (const auto& game : listed) games.theirMoves.push_back(game);
    EXPECT_EQ(BlockWarning::Text(games, kBlocked), text);
  }
}

}  // namespace
}  // namespace tavlin::test
