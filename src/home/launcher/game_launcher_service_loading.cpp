// Opening a running game, whose stake may still have to be paid.

#include "analytics/tavlin_events.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_service.h"
#include "foundation/time/date_time_to_string_utils.h"
#include "home/launcher/game_launcher_service.h"
#include "leagues_shop/shop/svc_special_shop.h"
#include "protocol/dto/error.h"
#include "protocol/dto/game.h"
#include "server_client/network/error_codes.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/popups/act_news.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

/// Told when no try of a paid entry was answered: the seat may be taken and paid, or not.
constexpr auto kEntryUnknown = "Txt.Popup.Message.GameCreationUnknown";

// The first remote AI message leaves out the turn duration even when one is known. Otherwise a
// duration of 0 or less counts as none and gets the shorter text, since there would be nothing to
// describe.
QString GetGameConfirmationPopupText(int price, int turnDuration, bool firstMessage) {
  const QString coins = LocaleUtils::Get("Txt.Coins");
  if (firstMessage)
    return LocaleUtils::Get("Txt.Popup.Message.HasToPayToPlay.RemoteAi", price, coins);
  if (turnDuration <= 0) return LocaleUtils::Get("Txt.Popup.Message.HasToPayToPlay", price, coins);
  return LocaleUtils::Get("Txt.Popup.Message.HasToPayToPlay.TurnDuration", price, coins,
                          DateTimeToStringUtils::DescDuration(turnDuration).trimmed());
}

// Does nothing when there is no current level or the menu is already showing. From another level
// it opens the menu with a forced reload.
void ReturnHome() {
  auto& app = *TavlinAppRoot::Root();
  const QString level = app.GetCurrentLevelName();
  if (level.isEmpty() || level == AppGlobals::LEVEL_MENU) return;
  app.SwitchToLevel(AppGlobals::LEVEL_MENU, {ViewConstants::ForceReload});
}

}  // namespace

// A preference that was never saved reads as "1", so the first message is used until the player
// has accepted it once.
bool GameLauncherService::IsRemoteAiPayToPlayFirstMessage() {
  return UserPreferenceService::Registered()
             .LoadValue(IsRemoteAiPayToPlayFirstMessageKey)
             .value_or("1") == "1";
}

void GameLauncherService::SetIsRemoteAiPayToPlayFirstMessage(bool first) {
  UserPreferenceService::Registered().SaveBoolValue(IsRemoteAiPayToPlayFirstMessageKey, first);
}

void GameLauncherService::LoadGameAndStart(qint64 gameId) {
  CheckBetThenLoadGameAndStart(gameId, {}, {}, /*confirmPayment=*/true, /*isRemoteAiGame=*/false);
}

// The type only chooses the wording of the popup; price and turn duration are looked up by id
// either way.
void GameLauncherService::LoadGameAndStart(qint64 gameId, dto::GameTypeDto gameType) {
  CheckBetThenLoadGameAndStart(gameId, {}, {}, /*confirmPayment=*/true,
                               gameType == dto::GameTypeDto::REMOTE_AI);
}

// The caller's price replaces the listed one, even when it is 0, which then skips the popup
// whatever confirmPayment says.
void GameLauncherService::LoadGameAndStart(qint64 gameId, int price, bool confirmPayment) {
  CheckBetThenLoadGameAndStart(gameId, price, {}, confirmPayment, /*isRemoteAiGame=*/false);
}

void GameLauncherService::CheckBetThenLoadGameAndStart(qint64 gameId, std::optional<int> price,
                                                       std::optional<int> turnDuration,
                                                       bool confirmPayment, bool isRemoteAiGame) {
  const auto& games = SvcPlayerGames::Instance();
  const int toPay = price.value_or(games.GetGamePriceToPlay(gameId));
  // Only a stake that is not 0 and still needs consent reaches the popup. With price 50 and
  // confirmPayment false, the 50 is still passed on to be paid, but nothing is asked.
  if (toPay == 0 || !confirmPayment) {
    LoadGameAndStartNoConfirmation(gameId, toPay);
  } else {
    ConfirmBetThenLoadGameAndStart(
        gameId, toPay, turnDuration.value_or(games.GetGameTurnDuration(gameId)), isRemoteAiGame);
  }
}

void GameLauncherService::ConfirmBetThenLoadGameAndStart(qint64 gameId, int price, int turnDuration,
                                                         bool isRemoteAiGame) {
  // Settled once, before the popup is built, so that the title, the text and the accept handler
  // agree on which message was shown.
  const bool firstMessage = isRemoteAiGame && IsRemoteAiPayToPlayFirstMessage();
  const auto accept = Weak(this, [=, this] {
    // Only accepting uses up the first message: a player who declines gets the same wording again
    // next time.
    if (firstMessage) SetIsRemoteAiPayToPlayFirstMessage(false);
    LoadGameAndStartNoConfirmation(gameId, price);
  });
  // Refusing resigns the game, while the last handler passed to the popup only goes home and
  // leaves the game as it is.
  const auto reject = [gameId] {
    SvcPlayerGames::Instance().ResignGame(gameId, {}, /*withSpinner=*/false);
    ReturnHome();
  };

  SvcSpinner::Instance().removeAllSpinners();
  SvcPopup::Instance().ShowAskConfirmationPopup(
      GameConfirmationPopupKey,
      LocaleUtils::Get(firstMessage ? "Txt.Popup.Title.HasToPayToPlay.RemoteAi"
                                    : "Txt.Popup.Title.Confirmation"),
      GetGameConfirmationPopupText(price, turnDuration, firstMessage),
      SvcPopup::CloseThen(GameConfirmationPopupKey, true, accept), {},
      SvcPopup::CloseThen(GameConfirmationPopupKey, false, reject), {},
      SvcPopup::CloseThen(GameConfirmationPopupKey, false, ReturnHome), /*boldable=*/true);
}

void GameLauncherService::LoadGameAndStartNoConfirmation(qint64 gameId, int price) {
  // Made once for two uses: it runs now if the player can pay, or is handed to the popup about
  // missing coins. From there it goes straight to payment, and CanUserPay is not asked again.
  const Action load =
      Weak(this, [=, this] { LoadGameAndStartNoConfirmationUserCanPay(gameId, price); });
  if (CanUserPay(price)) {
    load();
    return;
  }
  Log::Info("GameLauncherService - Not enough coins to enter game (id={0}), price={1}", gameId,
            price);
  SvcSpecialShop::Instance().ShowNoMoreCoinsPopup(load, {});
}

void GameLauncherService::LoadGameAndStartNoConfirmationUserCanPay(qint64 gameId, int price) {
  // Runs before the request is sent, so each outcome of a paid entry below reloads the inventory
  // to bring it back in line with the server.
  Pay(price);
  // A paid seat whose answer never came may be taken already, so the next try is the same request.
  const bool pays = price > 0 || unsettledEntries_.contains(gameId);
  const auto onError = [=, this](const std::shared_ptr<dto::ErrorResponseDto>& error) {
    if (pays && error && ErrorCodes::MayHaveActed(error->code)) {
      // Remembering the id makes the next try a paid entry again, even at price 0. If an entry at
      // 50 gets no answer and the game is then opened with price 0, EnterGame is still sent
      // instead of LoadGame.
      unsettledEntries_.insert(gameId);
      return OnEntryUnknown();
    }
    // A definite answer settles the entry, even a refusal. An absent error object takes this path
    // too, as only a code can tell that the server may have acted.
    unsettledEntries_.erase(gameId);
    // Only the server knows whether it has taken the stake.
    if (pays) SvcPlayerInventory::Refresh();
    OnLoadGameError(gameId, error);
  };
  const auto onGame = [=, this](const Game& game) {
    unsettledEntries_.erase(gameId);
    // The purse may have been reloaded while the server had not yet taken the stake.
    if (pays) SvcPlayerInventory::Refresh();
    // A reply lacking either part is turned into a deserialization error and goes through onError,
    // which decides from the code, as for other errors, whether the entry is in doubt.
    if (game->info && game->newState) return OnLoadGameSuccess(game);
    onError(std::make_shared<dto::ErrorResponseDto>(
        dto::ErrorResponseDto{.code = QString::number(ErrorCodes::DESERIALIZE_ERROR_CODE)}));
  };
  const qint64 player = AppContext::Instance().LocalPlayerId();
  if (pays)
    return SvcNetworkServices::EnterGame(player, gameId, Weak(this, onGame), Weak(this, onError));
  SvcNetworkServices::LoadGame(player, gameId, Weak(this, onGame), Weak(this, onError));
}

void GameLauncherService::OnEntryUnknown() {
  // Both the inventory and the game list are reloaded, because the unanswered entry may have
  // changed either.
  SvcPlayerInventory::Refresh();
  SvcPlayerGames::Refresh();
  ShowAwaited(kEntryUnknown);
  // A notification has opened the app straight into the game, so there is no screen to stay on.
  if (!TavlinAppRoot::Root()->CurrentView()) {
    TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_LOGIN);
  }
}

void GameLauncherService::OnLoadGameSuccess(const Game& game) {
  // Set first, so that the game is in place by the time OnGameLoaded runs.
  AppContext::Instance().SetupGameContext(game);
  TavlinEvents::GameJoined();
  OnGameLoaded();
}

void GameLauncherService::OnLoadGameError(qint64 gameId,
                                          const std::shared_ptr<dto::ErrorResponseDto>& error) {
  auto& app = *TavlinAppRoot::Root();
  // The server can refuse for lack of coins although CanUserPay agreed. The game list and
  // inventory are then reloaded and the player goes to the menu, without the default error action.
  if (error && error->code == ErrorCodes::NOT_ENOUGH_ITEMS) {
    Log::Info("GameLauncherService - Not enough coins to enter game (id={0})", gameId);
    SvcPlayerGames::Refresh();
    SvcPlayerInventory::Refresh();
    app.SwitchToLevel(AppGlobals::LEVEL_MENU);
  } else if (defaultErrorAction_) {
    defaultErrorAction_(error);
    // A notification has opened the app straight into the game, so there is no screen to stay on.
    if (!app.CurrentView()) app.SwitchToLevel(AppGlobals::LEVEL_LOGIN);
  }
}

}  // namespace tavlin
