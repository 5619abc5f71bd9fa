#include "game_board/screen/turn_news.h"

#include "game_board/game_data/current_game.h"
#include "server_client/network/cc.h"
#include "server_client/network/svc_network.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/popups/act_news.h"

namespace tavlin {
namespace {

/// The board has shown the act done already, and told so.
bool ShownDone(const ActNews& news) {
  const auto game = CurrentGame();
  return game && game->info && game->newState &&
         QString::number(game->info->id) == news.parameters.Text(CC::GAME_ID_PARAMETER_KEY) &&
         game->newState->version > news.parameters.Text(CC::GAME_VERSION_PARAMETER_KEY).toInt();
}

}  // namespace

void TellNewsOfTurns() {
  const std::pair<const char*, const char*> kTurns[] = {
      {CC::PLAY_WORD2_PATH, "Txt.Popup.Message.MoveDoneLater"},
      {CC::SKIP_WORD2_PATH, "Txt.Popup.Message.SkipDoneLater"},
      {CC::USE_JOKER_PATH, "Txt.Popup.Message.JokerDoneLater"},
      {CC::USE_HINT_PATH, "Txt.Popup.Message.HintDoneLater"},
      {CC::USE_AUTOPLAY_PATH, "Txt.Popup.Message.AutoplayDoneLater"}};
  for (const auto& [path, done] : kTurns) {
    SvcNetwork::Instance().TellNewsOf(path, [done](const ActNews& news) {
      const bool shown = ShownDone(news);
      // The open game is loaded again once the list tells that it moved on.
      SvcPlayerInventory::Refresh();
      SvcPlayerGames::Refresh();
      if (news.result) TurnNews::Instance().OnHelpGiven(news);
      if (!shown || news.refusal) return ShowActNews(news, done, "Txt.Popup.Message.ActNotMade");
      CloseAwaited();
    });
  }
}

}  // namespace tavlin
