/*
 * Loads the favourites, finds them by public id, and sends the requests to add, remove and block a
 * player. A reply passes through OnDataUpdated, which drops null entries before listeners are
 * told, and the lookups count on that. Each of the three changes builds one handler for the reply
 * and one for the error. A confirmed removal edits the cached list, while a confirmed addition
 * loads it anew. An error that leaves open whether the server acted starts a reload.
 */
#include "server_client/player_data/svc_player_friends_stats.h"

#include "engine/core/wiring.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "protocol/dto/error.h"
#include "protocol/dto/players.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/data_service_shell.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_stats.h"

namespace tavlin {
namespace {

using Action = SvcPlayerFriendsStats::Action;
using ServerError = std::shared_ptr<dto::ErrorResponseDto>;

constexpr auto kTooManyFriends = "FR0000";
constexpr auto kNotAFriend = "FR0003";
constexpr auto kPopupTitle = "Txt.Popup.BlackList.Block.Title";

/// The two refusals after which there is nothing left for the player to do.
bool CountsAsAdded(const QString& code) { return code == "FR0001" || code == "FR0002"; }

// Calling an empty std::function throws, and callers may leave a callback out, so those without
// arguments are called through here.
void Call(const Action& action) {
  if (action) action();
}

IDataServiceShell& Shell() { return Wiring::Get<IDataServiceShell>(); }

// The lambda keeps the bare pointer, not a copy of the text, so `popupKey` must outlive the popup.
// The string literals passed here do.
Action CloseAtOnce(const char* popupKey) {
  return [popupKey] { Shell().ClosePopup(popupKey, IDataServiceShell::Closing::kAtOnce); };
}

void ShowCannotAdd(const char* messageKey) {
  constexpr auto kKey = "CantAddFriend";
  Shell().ShowErrorMessagePopup(kKey, LocaleUtils::Get(kPopupTitle), LocaleUtils::Get(messageKey),
                                CloseAtOnce(kKey));
}

// Two refusals have a message of their own; any other code goes to the general handler.
void ShowAddError(const ServerError& error) {
  if (error->code == kTooManyFriends) {
    ShowCannotAdd("Txt.Popup.Message.TooManyFriends.CantAddFriend");
  } else if (error->code == ErrorCodes::PLAYER_BLOCKED_CANT_ADD_AS_FRIEND) {
    ShowCannotAdd("Txt.Popup.Message.BlockedPlayer.CantAddFriend");
  } else {
    Wiring::Get<IErrorResponseHandler>().HandleError(error);
  }
}

void ShowAlreadyBlocked() {
  constexpr auto kKey = "AlreadyBlackList";
  Shell().ShowConfirmationMessagePopup(kKey, LocaleUtils::Get(kPopupTitle),
                                       LocaleUtils::Get("Txt.Popup.BlackList.Block.AlreadyBlock"),
                                       CloseAtOnce(kKey));
}

/// Of a change that no try was answered of: the list then says whether the server made it.
void ReloadIfMayHaveActed(const ServerError& error) {
  if (error && ErrorCodes::MayHaveActed(error->code)) SvcPlayerFriendsStats::Refresh();
}

/// Blocking ends the games against that player, possibly the one on the screen.
void OnBlocked() {
  SvcPlayerGames::Refresh();
  SvcPlayerFriendsStats::Refresh();
  SvcPlayerStats::Refresh();
  if (Shell().GetCurrentLevelName() == AppGlobals::LEVEL_IN_GAME)
    Shell().ReloadLevel(AppGlobals::LEVEL_MENU);
}

}  // namespace

RequestPtr SvcPlayerFriendsStats::CreateRequest() {
  return SvcNetworkServices::GetFriendsUserStats(IsLoadAwaited(), StoreReply(), RetryOnError());
}

double SvcPlayerFriendsStats::ExpirationTime() const {
  return SvcConfigManager::Instance().PlayerFriendsStatsRefreshTime();
}

void SvcPlayerFriendsStats::OnDataUpdated() {
  // So that no reader of the list meets a null entry.
  std::erase(Data()->items, nullptr);
  SvcPlayerDataDtoBase::OnDataUpdated();
}

// A linear search for the first exact match. Before the first load the list counts as empty, so
// the answer is null.
dto::Ref<dto::FriendsStatsListItemDto> SvcPlayerFriendsStats::GetFriend(
    const QString& publicId) const {
  for (const auto& item : Data().OrEmpty().items) {
    if (item->publicId == publicId) return item;
  }
  return nullptr;
}

void SvcPlayerFriendsStats::AddFriend(const QString& publicId, Action onAdded, Action onFail) {
  // Copies `onAdded`, which the error handler below takes by move, so this lambda has to be built
  // first. The callback runs before the reload, when the new friend is not in the list yet.
  const auto onReply = [this, onAdded] {
    Call(onAdded);
    LoadData();
  };
  const auto onError = [this, publicId, onAdded = std::move(onAdded),
                        onFail = std::move(onFail)](const ServerError& error) {
    if (CountsAsAdded(error->code)) {
      Call(onAdded);
      RemoveFriend(publicId);
    } else {
      ReloadIfMayHaveActed(error);
      ShowAddError(error);
      Call(onFail);
    }
  };
  SvcNetworkServices::NewFriend(publicId, Weak(this, onReply), Weak(this, onError));
}

void SvcPlayerFriendsStats::RemoveFriend(const QString& publicId, Action onRemoved, Action onFail) {
  // Shared by a confirmed removal and by the refusal kNotAFriend, which counts as success.
  // `onRemoved` runs first, so during it GetFriend still finds a listed friend. The inner call
  // picks the overload with one argument, which sends no request.
  const auto removed = [this, onRemoved = std::move(onRemoved)](const QString& friendId) {
    Call(onRemoved);
    RemoveFriend(friendId);
  };
  const auto onReply = [removed](const std::shared_ptr<dto::DeleteFriendResponseDto>& reply) {
    removed(reply->friendId);
  };
  const auto onError = [removed, publicId, onFail = std::move(onFail)](const ServerError& error) {
    if (error->code == kNotAFriend) {
      removed(publicId);
    } else {
      ReloadIfMayHaveActed(error);
      Wiring::Get<IErrorResponseHandler>().HandleError(error);
      Call(onFail);
    }
  };
  SvcNetworkServices::DeleteFriend(publicId, Weak(this, onReply), Weak(this, onError));
}

void SvcPlayerFriendsStats::RemoveFriend(const QString& publicId) {
  // A copy of the Ref, not a reference into the list, so it stays valid while std::erase moves the
  // entries. A hit also proves that Data() is not null below.
  const auto item = GetFriend(publicId);
  if (!item) {
    LogWarning("Cannot find remove warning");
    return;
  }
  std::erase(Data()->items, item);
  FireDataChanged();
}

void SvcPlayerFriendsStats::BlackListFriend(const QString& publicId, Action onBlackList,
                                            std::function<void(bool mayHaveActed)> onFail) {
  const auto onReply = [this, publicId, onBlackList = std::move(onBlackList)](
                           const std::shared_ptr<dto::BlockPlayerResponseDto>& reply) {
    // Runs whatever `success` says: a player who was blocked already counts as blocked too.
    Call(onBlackList);
    if (reply->success) {
      // The server has ended the friendship both ways.
      if (IsFriend(publicId)) RemoveFriend(publicId);
      // Comes after the removal, so that a listener that asks IsFriend gets false.
      OnPlayerBlocked(publicId);
      OnBlocked();
    } else {
      ShowAlreadyBlocked();
    }
  };
  const auto onError = [onFail = std::move(onFail)](const ServerError& error) {
    // A null error gives false: nothing is reloaded, and `onFail` still runs.
    const bool mayHaveActed = error && ErrorCodes::MayHaveActed(error->code);
    // The lists then show what the server holds, whichever it was.
    if (mayHaveActed) {
      SvcPlayerGames::Refresh();
      SvcPlayerFriendsStats::Refresh();
      SvcPlayerStats::Refresh();
      // The player hears that its answer is awaited, and then what became of it.
      TellIfAwaited(error);
    }
    if (onFail) onFail(mayHaveActed);
  };
  SvcNetworkServices::BlackListFriend(publicId, Weak(this, onReply), Weak(this, onError));
}

}  // namespace tavlin
