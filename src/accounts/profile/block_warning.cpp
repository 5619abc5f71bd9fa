/*
 * Builds the question shown before a player is blocked. RunningGamesAgainst picks the games under
 * way against that player from both move lists, and Text turns them into one message with an
 * opening line, a line from GameLine for each game and a closing line. With no such game, the
 * plain confirmation text is used instead.
 */
#include "accounts/profile/block_warning.h"

#include "foundation/localization/locale_utils.h"
#include "server_client/player_data/list_game_extensions.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin::BlockWarning {
namespace {

using LocaleUtils::Get;

QString GameLine(const dto::ListGameItemDto& game) {
  // Free only when neither a price nor a gain is set: a price of 0 with a gain of 20 still gets
  // the line with the stakes.
  if (game.betPrice <= 0 && game.betGain <= 0) {
    return Get("Txt.Popup.BlackList.Block.Running.Free", game.yourScore, game.theirScore);
  }
  return Get("Txt.Popup.BlackList.Block.Running.Game", game.yourScore, game.theirScore,
             game.betPrice, LocaleUtils::GetPlayerName(game.opponentName), game.betGain);
}

}  // namespace

std::vector<dto::Ref<dto::ListGameItemDto>> RunningGamesAgainst(
    const dto::ListGameResponseDto& games, const QString& publicId) {
  std::vector<dto::Ref<dto::ListGameItemDto>> running;
  // Games from yourMoves come first in the result, and Text lists them in that order.
  for (const auto* list : {&games.yourMoves, &games.theirMoves}) {
    for (const auto& game : list->NonNull()) {
      // A game that is not under way yet is called off instead, and its stakes go back.
      const bool underWay = game->accepted && !game->haveToBet &&
                            !ListGameExtensions::IsFinished(*game) &&
                            game->yourStatus == dto::PlayerGameStatusDto::NONE;
      if (underWay && game->opponentPublicId == publicId) running.push_back(game);
    }
  }
  return running;
}

QString Text(const dto::ListGameResponseDto& games, const QString& publicId) {
  const auto running = RunningGamesAgainst(games, publicId);
  if (running.empty()) return Get(LabelKeyConstants::POPUP_BLOCK_PLAYER_CONFIRME_MESSAGE);

  // All these games have the same opponent id, so the first one can supply the name; the return
  // above ensures that there is a first one.
  const QString name = LocaleUtils::GetPlayerName(running.front()->opponentName);
  QStringList lines{running.size() == 1 ? Get("Txt.Popup.BlackList.Block.Running.One", name)
                                        : Get("Txt.Popup.BlackList.Block.Running.Many", name,
                                              static_cast<int>(running.size()))};
  // Three games give five lines in all: the opening with the count 3, one line for each game, and
  // the end.
  for (const auto& game : running) lines << GameLine(*game);
  lines << Get("Txt.Popup.BlackList.Block.Running.End");
  return lines.join('\n');
}

}  // namespace tavlin::BlockWarning
