/*
 * Takes a resignation from the question to the server's answer. The stake to return and the
 * wording are worked out from the listed game, the popup asks, and only a confirmed popup leads to
 * ResignGame. From there until either answer `resigning_` holds back loads of the game list. The
 * refund is booked in the success callback, so a failed request changes no coins.
 */
#include "engine/core/wiring.h"
#include "foundation/localization/locale_utils.h"
#include "protocol/dto/error.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/data_service_shell.h"
#include "server_client/player_data/list_game_extensions.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "server_client/player_data/svc_player_stats.h"

namespace tavlin {
namespace {

using dto::GameTypeDto;
using ListGameExtensions::IsWaiting;

constexpr auto kSpinnerKey = "resigning";
constexpr auto kPlainQuestion = "Txt.Popup.Message.ResignConfirmWithoutOpponent";

}  // namespace

// A stake of 50 that was paid comes back in full while the game is still waiting, or if an
// accepted game stands as resigned or canceled. In other states it is lost and the result is 0. A
// stake not yet paid gives 0 too, as there is nothing to return.
int SvcPlayerGames::GetResignCoinsBackValue(const Game& game) const {
  if (!game) {
    LogWarning("No game data to determine resign back value");
    return 0;
  }
  if (game->haveToBet || game->type == GameTypeDto::PASS_AND_PLAY) return 0;

  const bool calledOff =
      game->accepted && game->state.OrEmpty().value.Is<dto::ResignedState, dto::CanceledState>();
  return IsWaiting(game->state) || calledOff ? game->betPrice : 0;
}

QString SvcPlayerGames::GetResignPopupTest(const Game& game) const {
  if (!game) {
    LogWarning("No game data to determine resign text");
    return LocaleUtils::Get(kPlainQuestion);
  }
  if (game->type == GameTypeDto::PASS_AND_PLAY)
    return LocaleUtils::Get("Txt.popup.Message.ResignPassPlay");
  // From here on there is a stake. The order matters: a waiting game whose stake was paid must get
  // the text that names the refund before `accepted` is looked at.
  if (game->betPrice <= 0) return LocaleUtils::Get(kPlainQuestion);
  if (!game->haveToBet && IsWaiting(game->state)) {
    return LocaleUtils::Get("Txt.Popup.Message.Decline.GetBack", game->betPrice);
  }
  if (game->accepted)
    return LocaleUtils::Get("Txt.Popup.Message.ResignBetLostConfirm", game->betPrice);
  if (game->opponentName.isEmpty()) return LocaleUtils::Get(kPlainQuestion);
  if (game->type == GameTypeDto::REMOTE_AI) {
    return LocaleUtils::Get("Txt.Popup.Message.Decline.Challenge.RemoteAi");
  }
  return LocaleUtils::Get("Txt.Popup.Message.Decline.Challenge",
                          LocaleUtils::GetPlayerName(game->opponentName));
}

void SvcPlayerGames::ResignOrDeclineGame(qint64 gameId, Action onSuccess) {
  ResignOrDeclineGame(Find(gameId), std::move(onSuccess));
}

void SvcPlayerGames::ResignOrDeclineGame(const Game& game, Action onSuccess) {
  if (game) {
    ResignOrDecline(game->id, GetResignCoinsBackValue(game), GetResignPopupTest(game),
                    std::move(onSuccess));
  } else if (onSuccess) {
    onSuccess();
  }
}

void SvcPlayerGames::ResignOrDecline(qint64 gameId, int coinsBack, const QString& text,
                                     Action onSuccess) {
  // Reads the coins when the server has agreed, not when the popup opens. If 200 coins drop to 170
  // while the question is open, a refund of 50 makes 220. A refund of 0 sets the same count and
  // raises no event.
  const Action refund = [coinsBack, onSuccess = std::move(onSuccess)] {
    auto& inventory = SvcPlayerInventory::Instance();
    inventory.SetCoinsCount(inventory.CoinsCount() + coinsBack);
    if (onSuccess) onSuccess();
  };
  Wiring::Get<IDataServiceShell>().ShowConfirmationCanvasPopup(
      coinsBack > 0 ? PopupKeyCancelGame : PopupKeyResignGame, text,
      Weak(this, [this, gameId, refund] { ResignGame(gameId, refund, /*withSpinner=*/false); }));
}

void SvcPlayerGames::ResignGame(qint64 gameId, Action onSuccess, bool withSpinner,
                                Action onProcessFinished) {
  if (withSpinner) Wiring::Get<IDataServiceShell>().ShowSpinner(kSpinnerKey);
  // Set before the cancel, so that no new load can slip in. The cancel drops a list request
  // already on its way, whose reply could still hold this game.
  resigning_ = true;
  CancelActiveRequest();

  const auto onResigned = [this, gameId, onSuccess = std::move(onSuccess), onProcessFinished] {
    // Comes first, since a callback that refreshes the games would otherwise be held back. The
    // game is also off the list before `onSuccess` runs.
    EndResignation();
    SvcPlayerFriendsStats::Refresh();
    SvcPlayerStats::Refresh();
    RemoveGame(gameId);
    if (onSuccess) onSuccess();
    if (onProcessFinished) onProcessFinished();
  };
  const auto onError = [this, onProcessFinished = std::move(onProcessFinished)](
                           const std::shared_ptr<dto::ErrorResponseDto>& error) {
    EndResignation();
    // The lists then show whether the game was resigned, and its news follows.
    if (TellIfAwaited(error)) Refresh();
    if (onProcessFinished) onProcessFinished();
  };
  SvcNetworkServices::ResignGame(gameId, Weak(this, onResigned), Weak(this, onError));
}

void SvcPlayerGames::EndResignation() {
  resigning_ = false;
  // Also runs when no spinner was asked for, as the handlers do not know `withSpinner`.
  Wiring::Get<IDataServiceShell>().HideSpinner(kSpinnerKey);
}

}  // namespace tavlin
