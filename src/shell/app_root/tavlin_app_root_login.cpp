// The app root from the moment the services are ready: the login check and what follows from it.

#include "analytics/svc_adjust.h"
#include "analytics/svc_firebase_analytics.h"
#include "analytics/tavlin_events.h"
#include "engine/core/wiring.h"
#include "foundation/app_globals.h"
#include "foundation/config/config_manager.h"
#include "foundation/model/app_context.h"
#include "foundation/preferences/user_data.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/app_account.h"
#include "shell/app_root/feature_events.h"
#include "shell/app_root/services_root.h"
#include "shell/app_root/tavlin_app_delegate.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/push/svc_notification.h"

namespace tavlin {
namespace {

constexpr auto kPlayerDataUpdated = "[TavlinAppRoot] Player data remotely updated";

// The first id found decides: a player with both a Facebook and an Apple id gives "FacebookLogin",
// and one with none of the three counts as a guest.
QString LoginService(const Player& player) {
  if (player.HasFacebookId()) return "FacebookLogin";
  if (player.HasAppleId()) return "AppleLogin";
  return player.HasGoogleId() ? "GoogleLogin" : "GuestLogin";
}

// Sends exactly one event per login, so a player with both an Apple and a Google id is tracked as
// an Apple login only.
void TrackLogin(const Player& player) {
  if (player.HasAppleId()) return TavlinEvents::AppleLogin(player.AppleUserId());
  if (player.HasGoogleId()) return TavlinEvents::GoogleLogin(player.GoogleUserId());
  if (player.HasFbToken()) return TavlinEvents::FacebookLogin("");
  TavlinEvents::SimpleLogin();
}

}  // namespace

// The callback that `Start` gave to `ServicesRoot::Init`. All handlers are connected before
// `BeginStartup`, because the login check reports only through events, and an outcome that came at
// once would otherwise be missed.
void TavlinAppRoot::OnInitReady() {
  StartAnalyticsSession();
  // May be null. The app root then connects no login events, `IsUserLogged` stays false and
  // `CheckLoginStatus` only logs an error.
  authService_ = Wiring::Find<IAppAccount>();
  Wiring::ProvideDefault<IErrorResponseHandler, tavlin::ErrorResponseHandler>(this);
  FeatureEvents::Instance().OnServicesReady();

  if (authService_) {
    authService_->OnLogoutSuccess.Add(this, &TavlinAppRoot::OnLogoutSuccess);
    authService_->OnLoginSuccess.Add(this, &TavlinAppRoot::HandleLoginSuccess);
    authService_->OnLoginFailed.Add(this, &TavlinAppRoot::HandleLoginFailed);
  }
  AppContext& context = AppContext::Instance();
  context.OnLocalPlayerChanged.Add(this, [] { FeatureEvents::Instance().OnPlayerArrived(); });
  context.UserSettings().OnChanged.Add(this, [this, &context](UserSettings::SettingKind kind) {
    // The locale is the one setting that analytics and the server have to hear of from here; other
    // changes are ignored.
    if (kind != UserSettings::SettingKind::LOCALE) return;
    SvcFirebaseAnalytics::Instance().SetLocale(context.UserSettings().Locale());
    UpdatePlayerData();
  });
  SvcNotification::Instance().OnNotificationReceived.Add(
      this, &TavlinAppRoot::OnRemoteNotificationReceived);
  BeginStartup();
}

bool TavlinAppRoot::IsUserLogged() const { return authService_ && authService_->IsUserLogged(); }

void TavlinAppRoot::BeginStartup() {
  // The order of the operands matters: `CheckForVersionUpdate` also stores the running version, so
  // while the option is off the stored one stays as it was.
  if (SvcConfigManager::Instance().ForceLoginOnAppUpdate() && CheckForVersionUpdate()) {
    Log::Info("[TavlinAppRoot] Version update check enabled - force login");
  } else {
    CheckLoginStatus();
  }
}

bool TavlinAppRoot::CheckForVersionUpdate() {
  const QString stored = UserData::GetString(UserData::SettingsAppBundleVersionKey);
  const QString running = ConfigManager::BUNDLE_VERSION();
  // Stored before the early return, so that one update forces one login at most. With "1.0" stored
  // and "1.1" running, a logged-in player is sent to the login level; at the next start both read
  // "1.1" and the normal check runs.
  UserData::SetString(UserData::SettingsAppBundleVersionKey, running);
  if (!IsUserLogged() || stored == running) return false;

  Log::Info("[TavlinAppRoot] Detected version update from: {0} => relogin needed", stored);
  SvcNetwork::Instance().Flush();
  SvcSpinner::Instance().removeAllSpinners();
  SwitchToLevel(AppGlobals::LEVEL_LOGIN, {ViewConstants::ForceReload});
  // Tells `BeginStartup` to leave out the login check, whose success would lead away from the
  // login level just opened.
  return true;
}

void TavlinAppRoot::CheckLoginStatus() {
  if (!authService_) return Log::Error("[TavlinAppRoot] No auth service available!");
  Log::Info("[TavlinAppRoot] Checking login status...");
  authService_->CheckLoginStatus();
}

// Runs when the services are ready, after each login and after a pause, so it has to cope with
// there being no player yet: the user id and experiment are then left alone, and the rest is still
// sent.
void TavlinAppRoot::StartAnalyticsSession() {
  if (!ServicesRoot::IsReady()) return;
  SvcFirebaseAnalytics& tracker = SvcFirebaseAnalytics::Instance();
  if (const auto player = AppContext::Instance().LocalPlayer()) {
    tracker.SetUserId(ToText(player->UserId), LoginService(*player));
    tracker.SetExperiment(player->Experiment());
  }
  tracker.SetLocale(AppContext::Instance().UserSettings().Locale());
  // This callback and the inventory's may run after the method has returned. What they hold refers
  // to the tracker's global instance and not to a local object.
  SvcAdjust::Instance().GetAdid([&tracker](const QString& adid) { tracker.SetAdjustId(adid); });
  SvcPlayerInventory::Instance().GetDataNowOrLater(
      [&tracker](const auto& inventory) { tracker.SetUserInventory(*inventory); },
      [] { Log::Warning("[TavlinAppRoot] Cannot get user inventory!"); });
  Log::Info("[TavlinAppRoot] Analytics session started");
}

// The delegate comes last, because it may change the screen at once, as `StartupBehaviour` does;
// by then the features, analytics and push already know the player. Nothing here waits for the
// `player/start` request, whose failure is only logged.
void TavlinAppRoot::HandleLoginSuccess(const Player& player) {
  FeatureEvents::Instance().OnPlayerArrived();
  StartAnalyticsSession();
  SvcAdjust::Instance().Login(ToText(player.UserId));
  SvcNotification::Instance().SetPlayerId(player.PlayerId);
  TrackLogin(player);
  UpdateRemoteData();
  SvcNetworkServices::PlayerStart(
      [](const auto&) { Log::Info("[TavlinAppRoot] Network request `player/start` succeed"); },
      [](const auto&) { Log::Warning("[TavlinAppRoot] Network request `player/start` failed"); });
  if (auto* delegate = AppDelegate()) delegate->OnTavlinLoginSuccess();
}

void TavlinAppRoot::HandleLoginFailed(LoginErrorType type,
                                      const std::shared_ptr<dto::ErrorResponseDto>& error) {
  // Without a delegate the failure goes no further.
  if (auto* delegate = AppDelegate()) delegate->OnTavlinLoginFailed(type, error);
}

void TavlinAppRoot::OnLogoutSuccess() {
  Log::Info("[TavlinAppRoot] OnLogoutSuccess");
  // As after a forced logout, what became of the player's acts is no news for whoever comes next.
  SvcNetwork::Instance().ForgetActs();
  FeatureEvents::Instance().OnPlayerLeft();
  SvcAdjust::Instance().Logout();
  SwitchToLevel(AppGlobals::LEVEL_LOGIN, {ViewConstants::ForceReload});
}

// Sends the current locale to the server. Before a login there is no valid player, so a change of
// locale is then not sent from here.
void TavlinAppRoot::UpdatePlayerData() {
  AppContext& context = AppContext::Instance();
  if (!Player::IsValid(context.LocalPlayer())) return;
  SvcNetworkServices::UpdatePlayerData(
      context.LocalPlayerId(), context.UserSettings().Locale(),
      [](const auto&) { Log::Info(kPlayerDataUpdated); },
      Weak(this, &TavlinAppRoot::OnResponseError));
}

void TavlinAppRoot::UpdateRemoteData() {
  if (!Player::IsValid(AppContext::Instance().LocalPlayer())) return;
  SvcNetworkServices::UpdateData(
      [](const auto&) {
        // The game list is fetched again only once the server has confirmed the update; after an
        // error it is left as it is.
        SvcPlayerGames::Refresh();
        Log::Info(kPlayerDataUpdated);
      },
      Weak(this, &TavlinAppRoot::OnResponseError));
}

}  // namespace tavlin
