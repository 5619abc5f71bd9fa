// The app root's side of push: the first screen after a login, and the dispatch of notifications.

#include "engine/core/clock.h"
#include "foundation/app_globals.h"
#include "foundation/model/app_context.h"
#include "server_client/network/svc_network.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/app_root/feature_events.h"
#include "shell/app_root/tavlin_app_delegate.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/levels/view_loader_manager.h"
#include "shell/popups/svc_popup.h"
#include "shell/push/push_notifications.h"
#include "shell/push/svc_notification.h"

namespace tavlin {
namespace {

constexpr auto kGameListSpinner = "gameList";

/// Longer than the gap between a popup's end and the request or screen that it leads to.
constexpr double kStrandedAfter = 0.75;

bool IsForLocalUser(const TavlinPushNotification& notification) {
  return notification.UserId() == AppContext::Instance().LocalUserId();
}

void LogReceived(const char* type) { Log::Info("[TavlinAppRoot] {0} notification received", type); }

/// What becomes of a notification that the current screen has no use for.
void ApplyToServices(const TavlinPushNotification& notification) {
  // Opening the game is independent of the notification's type. An auto-skip that is a wakeup and
  // concerns a game is first applied to the game list and then opens the game at the end.
  const bool opens_game = notification.IsWakeup() && notification.IsGameRelated();
  if (const auto* skip = notification.As<AutoSkipPushNotification>()) {
    LogReceived("AutoSkipPushNotification");
    SvcPlayerGames::Instance().OnAutoSkip(skip->GameId(), skip->IsActivePlayer,
                                          skip->PlayMoveUnixUtcTimestamp);
  } else if (notification.As<RejectPushNotification>()) {
    Log::Info("[TavlinAppRoot] RejectPushNotification notification");
    SvcPlayerGames::Instance().RemoveGame(notification.GameId());
  } else if (notification.As<GiftPushNotification>()) {
    LogReceived("GiftPushNotification");
  } else if (notification.As<DailyBonusPushNotification>()) {
    LogReceived("DailyBonusPushNotification");
    FeatureEvents::Instance().OnDailyBonusDue();
  } else if (!opens_game) {
    // Types without a branch of their own refresh the game list, unless the notification opens a
    // game.
    SvcPlayerGames::Refresh();
  }
  if (opens_game) FeatureEvents::Instance().OnOpenGame(notification.GameId());
}

}  // namespace

// The callback may come at once or only after the game list has loaded. In both cases the levels
// visited before are forgotten, and the routine below watches until a screen is there.
void TavlinAppRoot::SwitchToEntryView() {
  TryToApplyStartNotification(Weak(this, [this](bool game_started) {
    if (!game_started) SwitchToLevel(AppGlobals::LEVEL_MENU);
    ClearLevelHistory();
    StartRoutine(OpenHomeWhenStranded());
  }));
}

// The first screen may never come: the player declines the game's bet, or the game is gone.
Routine TavlinAppRoot::OpenHomeWhenStranded() {
  // `idle` adds up the time in which there is no screen and nothing under way that could bring
  // one; a load, a popup, a pending request or a refused version sets it back to zero. At 0.1
  // seconds a frame, the eighth quiet frame in a row brings it to about 0.8, past the limit of
  // 0.75, and the menu opens.
  for (double idle = 0; !CurrentView(); idle += Time::DeltaTime()) {
    if (viewLoaderDelegate_->IsLoading() || applicationVersionNotSupported_ ||
        SvcPopup::Instance().IsPopupOpened() || !SvcNetwork::Instance().PendingRequests().empty()) {
      idle = 0;
    } else if (idle > kStrandedAfter) {
      SwitchToLevel(AppGlobals::LEVEL_MENU);
      // Gives the menu a full wait of its own before it is asked for again.
      idle = 0;
    }
    co_await NextFrame();
  }
}

void TavlinAppRoot::TryToApplyStartNotification(std::function<void(bool)> onNext) {
  // Checked before the notification is taken, so that it is kept for a call after the login.
  if (!IsUserLogged()) {
    Log::Warning("[TavlinAppRoot] Notification ignored: user not logged");
    return onNext(false);
  }
  // Taking it also clears it, so a later login does not open the same game again, even if this
  // attempt comes to nothing.
  const auto notification = SvcNotification::Instance().GetLaunchNotificationAndClear();
  if (!notification) return onNext(false);
  if (!IsForLocalUser(*notification)) {
    Log::Warning("[TavlinAppRoot] Notification ignored: invalid user");
    return onNext(false);
  }
  const qint64 game_id = notification->GameId();
  if (game_id <= 0) return onNext(false);

  // Shown before the list is asked for: the answer may come at once, and a spinner shown after it
  // would never be hidden.
  SvcSpinner::Instance().showSpinner(kGameListSpinner);
  SvcPlayerGames::Instance().GetDataNowOrLater(
      [game_id, onNext](const auto&) {
        SvcSpinner::Instance().hideSpinner(kGameListSpinner);
        // The game may be gone by now. Only one that is in the list is opened; otherwise `onNext`
        // gets false and the caller opens the menu.
        const bool listed = SvcPlayerGames::Instance().ContainsGame(game_id);
        if (listed) {
          FeatureEvents::Instance().OnOpenGame(game_id);
        } else {
          Log::Warning("[TavlinAppRoot] Get notification for unkown game");
        }
        onNext(listed);
      },
      [onNext] {
        SvcSpinner::Instance().hideSpinner(kGameListSpinner);
        Log::Error("[TavlinAppRoot] Cannot get game list, goto home");
        onNext(false);
      });
}

void TavlinAppRoot::OnRemoteNotificationReceived(const TavlinPushNotification& notification) {
  if (!authService_) return;
  Log::Info("[TavlinAppRoot] OnRemoteNotificationReceived: {0}", notification);
  if (!IsUserLogged() || !IsForLocalUser(notification)) {
    return Log::Warning("[TavlinAppRoot] Notification ignored: user not logged or invalid");
  }
  // A blocked chat goes straight to the features, and the current screen is not asked about it.
  if (const auto* blocked = notification.As<ChatBlockedPushNotification>()) {
    LogReceived("ChatBlockedPushNotification");
    return FeatureEvents::Instance().OnChatBlocked(*blocked);
  }
  auto* delegate = AppDelegate();
  // The screen has the first say. `StartupBehaviour` always returns false, so what arrives before
  // the first screen is applied to the services.
  if (!delegate || !delegate->OnRemoteNotification(notification)) ApplyToServices(notification);
}

// Only decides on the link; the parameters are logged and not used. The history is cleared
// whatever the answer. The comparison is case-sensitive: with a player logged in, "invite" is
// accepted and "Invite" is not.
bool TavlinAppRoot::OnDeepLink(const QString& method, const QStringList& parameters) {
  Log::Info("[TavlinAppRoot] Deeplink: {0}({1})", method, parameters.join(", "));
  ClearLevelHistory();
  if (!IsUserLogged()) Log::Warning("[TavlinAppRoot] Deeplink ignored: user not logged");
  return IsUserLogged() && method == "invite";
}

}  // namespace tavlin
