/*
 * Starts a game against the chosen player, either directly or by way of the bet choice, as the CG
 * parameter says.
 */
#include "home/bets/choice/create_game_view.h"

#include "foundation/app_globals.h"
#include "home/bets/bet_choice_helper.h"
#include "home/bets/svc_game_bet.h"
#include "home/launcher/game_launcher_service.h"
#include "shell/app_root/tavlin_app_root.h"

namespace tavlin {

bool CreateGameView::ParseInitParam(const QString& key, const QString& value) {
  if (key != "CG") return false;
  // Only "1" turns this on; another value turns it off, but the key still counts as known.
  createGameFromHere_ = value == "1";
  return true;
}

void CreateGameView::PlayAgainst(const QString& publicId, const QString& name,
                                 const QString& pictureUrl, int level, bool forceFriendCodeGame) {
  if (createGameFromHere_) {
    // The name, picture, level and force flag play no part here, as the type is fixed.
    GameLauncherService::Instance().CheckCoinsAndCreateGame(
        GameType::FRIEND_CODE, publicId, SvcGameBet::Instance().GetWithFriendBetConf());
  } else {
    Application()->SwitchToLevel(
        AppGlobals::LEVEL_NEW_GAME_V2,
        BetChoiceHelper::CreateInitPublicCodeParam(publicId, name, pictureUrl, level,
                                                   /*fromProfile=*/false, forceFriendCodeGame));
  }
}

}  // namespace tavlin

#include "moc_create_game_view.cpp"
