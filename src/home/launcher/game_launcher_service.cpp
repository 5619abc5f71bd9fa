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
#include "server_client/network/error_codes.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using ServerError = std::shared_ptr<dto::ErrorResponseDto>;

constexpr auto kCreationUnknown = "Txt.Popup.Message.GameCreationUnknown";

qint64 PlayerId() { return AppContext::Instance().LocalPlayerId(); }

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
    SvcPlayerInventory::Refresh();
    SvcSpecialShop::Instance().ShowNoMoreCoinsPopup(retry, {});
    return;
  }
  if (code == ErrorCodes::PLAYER_BLOCKED_CANT_INVITE_PLAYER) SvcPlayerFriendsStats::Refresh();
  SvcPopup::Instance().ShowErrorCanvasPopup(CreateErrorKey(code));
}

}  // namespace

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
  const Action retry =
      Weak(this, [=, this] { CheckCoinsAndCreateGame(gameType, opponentId, item); });
  if (!CanUserPay(item->bet)) {
    SvcSpecialShop::Instance().ShowNoMoreCoinsPopup(retry, {});
    return;
  }
  CreateGameAndStart(gameType, opponentId, item->id,
                     [retry](const ServerError& error) { OnCreateGameError(error, retry); });
}

void GameLauncherService::CreateGameAndStart(GameType type, const QString& opponent,
                                             const QString& betId, OnServiceError onError) {
  if (!onError) onError = defaultErrorAction_;
  if (type != GameType::PASS_AND_PLAY) SvcPlayServices::Instance().Bet(betId);
  onError = AskAfterTimeOut(type, opponent, onError,
                            [this](qint64 gameId) { LoadGameAndStartNoConfirmation(gameId, 0); });

  const auto onGame = Weak(this, &GameLauncherService::OnCreateGameSuccess);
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
    default:
      Log::Warning("GameLauncherService - CreateGameAndStart, unkown type : {0}", type);
  }
}

OnServiceError GameLauncherService::AskAfterTimeOut(GameType type, const QString& opponent,
                                                    const OnServiceError& onError,
                                                    const std::function<void(qint64)>& open) {
  std::optional<std::set<qint64>> known;
  if (const auto& list = SvcPlayerGames::Instance().Data()) {
    known.emplace();
    for (const auto& games : {list->yourMoves, list->theirMoves}) {
      for (const auto& game : games) known->insert(game.OrEmpty().id);
    }
  }
  return Weak(this, [=, this](const ServerError& error) {
    if (!error || error->code != QString::number(ErrorCodes::REQUEST_TIMEOUT_CODE)) {
      if (onError) onError(error);
      return;
    }
    if (known) return LearnWhetherCreated(type, opponent, *known, open);
    // Without the games from before, a new one cannot be told from them.
    SvcPlayerInventory::Refresh();
    SvcPlayerGames::Refresh();
    SvcPopup::Instance().ShowErrorCanvasPopup(kCreationUnknown);
  });
}

void GameLauncherService::LearnWhetherCreated(GameType type, const QString& opponent,
                                              const std::set<qint64>& known,
                                              const std::function<void(qint64)>& open) {
  SvcPlayerInventory::Refresh();
  const auto listed = [=](const std::shared_ptr<dto::ListGameResponseDto>& list) {
    for (const auto& games : {list->yourMoves, list->theirMoves}) {
      for (const auto& game : games) {
        const bool isNew = game && !known.contains(game->id) &&
                           ExtensionUtils::ToGameType(game->type) == type &&
                           (opponent.isEmpty() || game->opponentPublicId == opponent);
        if (isNew) return open(game->id);
      }
    }
    SvcPopup::Instance().ShowErrorCanvasPopup("Txt.Popup.Message.GameNotCreated");
  };
  // Another try could create a second game, so the player is not asked for one.
  SvcPlayerGames::Instance().GetDataNowOrLater(
      Weak(this, listed), [] { SvcPopup::Instance().ShowErrorCanvasPopup(kCreationUnknown); },
      /*forceRefresh=*/true);
}

void GameLauncherService::CreateTutorialGame() {
  const auto onGame = [this](const Game& game) {
    if (game->info) SvcTutorial::Instance().SetPendingTutorialGame(game->info->id);
    OnCreateGameSuccess(game);
  };
  const auto open = [this](qint64 gameId) {
    SvcTutorial::Instance().SetPendingTutorialGame(gameId);
    LoadGameAndStartNoConfirmation(gameId, 0);
  };
  SvcNetworkServices::CreateGameTutorial(
      PlayerId(), Weak(this, onGame),
      AskAfterTimeOut(GameType::REMOTE_AI, {}, defaultErrorAction_, open));
}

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
  Pay(info.bet.OrEmpty().price);
  // The game exists, but nobody could play it from a reply without its letters.
  if (game->oldState.OrEmpty().rack.IsNull()) return LoadGameAndStartNoConfirmation(info.id, 0);
  OnGameLoaded();
}

void GameLauncherService::OnGameLoaded() {
  SvcPlayerGames::Refresh();
  TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_IN_GAME, {ViewConstants::ForceReload});
}

bool GameLauncherService::CanUserPay(int price) {
  return price == 0 || SvcPlayerInventory::Instance().CoinsCount() >= price;
}

void GameLauncherService::Pay(int price) {
  auto& inventory = SvcPlayerInventory::Instance();
  inventory.SetCoinsCount(inventory.CoinsCount() - price);
}

}  // namespace tavlin
