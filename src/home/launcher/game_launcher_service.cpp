// Creating a game.

#include "home/launcher/game_launcher_service.h"

#include "analytics/tavlin_events.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "foundation/utils/extension_utils.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "leagues_shop/achievements/svc_play_services.h"
#include "leagues_shop/shop/svc_special_shop.h"
#include "protocol/dto/error.h"
#include "protocol/dto/game.h"
#include "protocol/dto/game_configs.h"
#include "server_client/network/cc.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/act_news.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using ServerError = std::shared_ptr<dto::ErrorResponseDto>;

constexpr auto kCreationUnknown = "Txt.Popup.Message.GameCreationUnknown";
constexpr auto kNotCreated = "Txt.Popup.Message.GameNotCreated";

qint64 PlayerId() { return AppContext::Instance().LocalPlayerId(); }

// Codes with a special meaning when creating a game get their own text; all others, the empty code
// included, take the general network text.
QString CreateErrorKey(const QString& code) {
  if (code == ErrorCodes::INVALID_INVITATION_ID) return "Txt.Popup.Message.FriendCodeSearchError";
  if (code == ErrorCodes::PLAYER_BLOCKED_CANT_INVITE_PLAYER)
    return "Txt.Popop.Message.BlockedPlayer";
  if (code == ErrorCodes::REMOTEAI_REACH_MAX_GAMES) return "Txt.Popup.Message.RemoteAiMaxGames";
  return LocaleUtils::GetNetworkErrorKey(code);
}

void OnCreateGameError(const ServerError& error, const Action& retry) {
  const QString code = error ? error->code : QString();
  if (code == ErrorCodes::NOT_ENOUGH_ITEMS) {
    // The server's refusal means that the purse shown here may be out of date, so it is fetched
    // again before coins are offered. The retry goes to the popup, to run the creation once more.
    SvcPlayerInventory::Refresh();
    SvcSpecialShop::Instance().ShowNoMoreCoinsPopup(retry, {});
    return;
  }
  // The block may be news to this device, so the friends' data is fetched again as well.
  if (code == ErrorCodes::PLAYER_BLOCKED_CANT_INVITE_PLAYER) SvcPlayerFriendsStats::Refresh();
  SvcPopup::Instance().ShowErrorCanvasPopup(CreateErrorKey(code));
}

/// A creation that no try of which was answered may have made the game: the player is told so, and
/// the games and the purse shown become the server's. Asked for again, it is the same request.
OnServiceError UnlessUnanswered(const OnServiceError& onError) {
  return [onError](const ServerError& error) {
    // This case is settled here with its own popup, and the caller's handler is not called.
    if (error && ErrorCodes::NeverMade(error->code)) {
      return SvcPopup::Instance().ShowErrorCanvasPopup(kNotCreated);
    }
    // An ordinary refusal, or a missing error, goes to the caller's handler. What remains may have
    // created a game, so the handler is skipped and no failure is announced for a game that could
    // exist.
    if (!error || !ErrorCodes::MayHaveActed(error->code)) {
      if (onError) onError(error);
      return;
    }
    SvcPlayerInventory::Refresh();
    SvcPlayerGames::Refresh();
    ShowAwaited(kCreationUnknown);
  };
}

}  // namespace

// Needs the app root and its launcher to exist, since both are dereferenced. Code that may run
// earlier has to check first, as TellNewsOfGames() does.
GameLauncherService& GameLauncherService::Instance() {
  return *TavlinAppRoot::Root()->GameLauncher();
}

void GameLauncherService::CheckCoinsAndCreateGame(dto::GameTypeDto gameType,
                                                  const QString& opponentId, const Bet& item) {
  CheckCoinsAndCreateGame(ExtensionUtils::ToGameType(gameType), opponentId, item);
}

void GameLauncherService::CheckCoinsAndCreateGame(GameType gameType, const QString& opponentId,
                                                  const Bet& item) {
  if (!item) {
    Log::Error("GameLauncherService - CheckCoinsAndCreateGame, no bet for type : {0}", gameType);
    return;
  }
  // Repeats the whole call with copies of its arguments, so the purse is checked again after coins
  // were bought. The weak binding drops it if the launcher has gone.
  const Action retry =
      Weak(this, [=, this] { CheckCoinsAndCreateGame(gameType, opponentId, item); });
  // Checked against the purse held in the app: a bet of 100 with 80 coins opens the offer and
  // sends no request. The server can still refuse later, which OnCreateGameError() handles.
  if (!CanUserPay(item->bet)) {
    SvcSpecialShop::Instance().ShowNoMoreCoinsPopup(retry, {});
    return;
  }
  CreateGameAndStart(gameType, opponentId, item->id,
                     [retry](const ServerError& error) { OnCreateGameError(error, retry); });
}

void GameLauncherService::CreateGameAndStart(GameType type, const QString& opponent,
                                             const QString& betId, OnServiceError onError) {
  // The default is put in before the wrapping below. UnlessUnanswered() skips an empty handler, so
  // an ordinary error would otherwise pass in silence.
  if (!onError) onError = defaultErrorAction_;
  // Reported before the request goes out, whatever its outcome; a game on one device has no bet to
  // report.
  if (type != GameType::PASS_AND_PLAY) SvcPlayServices::Instance().Bet(betId);
  onError = UnlessUnanswered(onError);

  const auto onGame = Weak(this, &GameLauncherService::OnCreateGameSuccess);
  // The opponent is used only for the two code types, and the bet also for bet and win. The other
  // types ignore both.
  switch (type) {
    case GameType::PASS_AND_PLAY:
      return SvcNetworkServices::CreateGameLocal(PlayerId(), onGame, onError);
    case GameType::FRIEND_CODE:
      return SvcNetworkServices::CreateGameFriendCode(PlayerId(), opponent, betId, onGame, onError);
    case GameType::BET_AND_WIN:
      return SvcNetworkServices::CreateGameBetAndWin(PlayerId(), betId, onGame, onError);
    case GameType::PLAYER_CODE:
      return SvcNetworkServices::CreateGamePlayerCode(PlayerId(), opponent, betId, onGame, onError);
    case GameType::REMOTE_AI:
      return SvcNetworkServices::CreateGameRemoteAi(PlayerId(), /*show_spinner=*/true, onGame,
                                                    onError);
    // Nothing is requested, so neither callback will ever run.
    default:
      Log::Warning("GameLauncherService - CreateGameAndStart, unkown type : {0}", type);
  }
}

void GameLauncherService::CreateTutorialGame() {
  const auto onGame = [this](const Game& game) {
    // Recorded before the board opens, so that HomeView can take the player back into this game if
    // it is still pending.
    if (game->info) SvcTutorial::Instance().SetPendingTutorialGame(game->info->id);
    OnCreateGameSuccess(game);
  };
  SvcNetworkServices::CreateGameTutorial(PlayerId(), Weak(this, onGame),
                                         UnlessUnanswered(defaultErrorAction_));
}

// Runs without spinner, popup or change of screen: success refreshes the list of games and failure
// only goes to the log.
void GameLauncherService::CreateRemoteAiGameSilently() {
  SvcNetworkServices::CreateGameRemoteAi(
      PlayerId(), /*show_spinner=*/false, [](const Game&) { SvcPlayerGames::Refresh(); },
      [](const ServerError& error) {
        Log::Error("GameLauncherService - CreateRemoteAiGameSilently, error: {0}", error->code);
      });
}

void GameLauncherService::OnCreateGameSuccess(const Game& game) {
  const dto::GameInfo& info = game->info.OrEmpty();
  AppContext::Instance().SetupGameContext(game);
  TavlinEvents::GameCreated();
  // The stake comes off the purse here. The reload below therefore passes a price of 0, so as not
  // to take it a second time.
  Pay(info.bet.OrEmpty().price);
  // The game exists, but nobody could play it from a reply without its letters.
  if (game->oldState.OrEmpty().rack.IsNull()) return LoadGameAndStartNoConfirmation(info.id, 0);
  OnGameLoaded();
}

void GameLauncherService::OnGameLoaded() {
  // The list is refreshed on the way to the board, so the new game is in it when the player comes
  // back.
  SvcPlayerGames::Refresh();
  TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_IN_GAME, {ViewConstants::ForceReload});
}

// Registers one handler per request path for answers that come after the wait was given up. The
// handlers capture nothing, because they may run on any screen, long after the one that asked.
void GameLauncherService::TellNewsOfGames() {
  const auto created = [](const ActNews& news, const dto::GameDataResponseDto* game) {
    // The tutorial game must be remembered here too, since the success handler of
    // CreateTutorialGame() did not see this answer.
    if (game && news.service == CC::CREATE_GAME_TUTORIAL) {
      SvcTutorial::Instance().SetPendingTutorialGame(game->id);
    }
    if (game) TavlinEvents::GameCreated();
    // Pay() is not called for a late answer; the refresh brings the purse up to date, whether or
    // not a game was made.
    SvcPlayerInventory::Refresh();
    SvcPlayerGames::Refresh();
    ShowActNews(news, "Txt.Popup.Message.GameCreatedLater", kNotCreated);
  };
  SvcNetwork& network = SvcNetwork::Instance();
  for (const char* path : {CC::CREATE_LOCAL_GAME_PATH, CC::CREATE_PLAYER_CODE_GAME_PATH,
                           CC::CREATE_FRIEND_CODE_GAME_PATH, CC::CREATE_GAME_BET_AND_WIN,
                           CC::CREATE_GAME_REMOTE_AI, CC::CREATE_GAME_TUTORIAL}) {
    network.TellNewsOf<dto::GameDataResponseDto>(path, created);
  }
  network.TellNewsOf<dto::GameDataWithReplayResponseDto>(
      CC::LOAD_GAME_PATH, [](const ActNews& news, const auto*) {
        // Stays false when the parameter is no number. The game id is then not used, but the
        // refreshes and the message still follow.
        bool number = false;
        const qint64 game = news.parameters.Text(CC::GAME_ID_PARAMETER_KEY).toLongLong(&number);
        // News can arrive before the launcher exists, and Instance() would dereference null.
        const bool launcher = TavlinAppRoot::Root() && TavlinAppRoot::Root()->GameLauncher();
        // The entry now has its answer, good or bad, so entering this game again no longer counts
        // as repeating the open request.
        if (number && launcher) Instance().unsettledEntries_.erase(game);
        SvcPlayerInventory::Refresh();
        SvcPlayerGames::Refresh();
        // The player entering it again sees the game as it stands now, not as the stored answer
        // had it then; the seat is paid.
        if (news.asked_again && news.result && number && launcher) {
          return Instance().LoadGameAndStartNoConfirmation(game, 0);
        }
        // Reached only when the game is not reopened above, so the player gets either the board or
        // the message, never both.
        if (news.result) TavlinEvents::GameJoined();
        ShowActNews(news, "Txt.Popup.Message.GameEnteredLater", "Txt.Popup.Message.ActNotMade");
      });
}

bool GameLauncherService::CanUserPay(int price) {
  // A free game passes without a look at the inventory. The limit is inclusive: 100 coins pay a
  // price of 100, but not 101.
  return price == 0 || SvcPlayerInventory::Instance().CoinsCount() >= price;
}

// Lowers the count at once instead of waiting for a refresh: 120 coins and a price of 50 leave 70.
// The caller must have made sure that the stake is due.
void GameLauncherService::Pay(int price) {
  auto& inventory = SvcPlayerInventory::Instance();
  inventory.SetCoinsCount(inventory.CoinsCount() - price);
}

}  // namespace tavlin
