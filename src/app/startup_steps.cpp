/*
 * Groups the start of the services into steps and provides them as one ordered plan. The
 * foundation step asks the server for the app's configuration, and an entry with only a `ready`
 * condition stands between that request and the steps that use the answer. Services that others
 * look up are put in the `ServiceRepository` or the wiring as they are made. A new service belongs
 * after the step that supplies what it reads.
 */
#include "app/startup_steps.h"

#include "accounts/auth/auth_service.h"
#include "accounts/sign_in/svc_apple_login.h"
#include "accounts/sign_in/svc_google_sign_in.h"
#include "accounts/support/svc_support.h"
#include "ads/svc_ad_init.h"
#include "ads/svc_incentive.h"
#include "analytics/svc_adjust.h"
#include "engine/core/wiring.h"
#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_service.h"
#include "game_board/chat/chat_room_service.h"
#include "home/bets/svc_game_bet.h"
#include "home/nudges/svc_insist_button.h"
#include "home/rewards/svc_reward.h"
#include "home/suggestions/svc_game_suggestions.h"
#include "leagues_shop/catalogue/shop_catalog_service.h"
#include "leagues_shop/catalogue/svc_version_shop.h"
#include "leagues_shop/leagues/svc_leagues.h"
#include "leagues_shop/rating/svc_app_rating.h"
#include "leagues_shop/sharing/share_config_service.h"
#include "server_client/clock/svc_time_sync.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "server_client/player_data/svc_player_native_informations.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/app_root/app_account.h"
#include "shell/app_root/feature_events.h"
#include "shell/app_root/services_root.h"
#include "shell/push/svc_notification.h"

namespace tavlin {
namespace {

// Runs ahead of the gate, so nothing here may count on the remote configuration: the last line
// only asks for it.
void StartFoundation() {
  // Loading the user's settings also selects the language.
  AppContext::Instance();
  UserPreferenceService::RegisterDefault();
  SvcAdjust::Instance().Init();
  SvcConfigManager::Instance().GetAppConfigFromServer();
}

void StartAdvertising() { SvcAdInit::Instance().Init(); }

bool HasRemoteConfiguration() { return SvcConfigManager::Instance().Initialized(); }

void StartSharingAndPush() {
  const auto share_texts = std::make_shared<ShareConfigService>();
  // Attached before the service is registered, so no one can reach it through the repository and
  // have a failure go unheard.
  share_texts->OnLoadFailed.Add(share_texts.get(), [](const auto& error) {
    FeatureEvents::Instance().OnShareTextsFailed(error);
  });
  ServiceRepository::RegisterService(share_texts);
  // Registered under its interface, so it is looked up as `IShopCatalogService`, not by its class.
  ServiceRepository::RegisterService<IShopCatalogService>(std::make_shared<ShopCatalogService>());
  SvcNotification::Instance().Configure();
}

// Reads the remote configuration once, so it must stay behind the gate. When that names no
// address, the game server's own time service is used.
void StartServerClock() {
  const SvcConfigManager& config = SvcConfigManager::Instance();
  const QString url = config.TimeSyncUrl();
  SvcTimeSync::Instance().Init(url.isEmpty() ? SvcNetworkServices::TimeSyncServiceUrl() : url,
                               config.TimeSyncTolerance(), config.TimeSyncPauseDuration(),
                               config.TimeSyncPauseReqCount(), config.TimeSyncFailReqCount());
}

/// At a login they load in this order.
void BindDataServices(ILoginSource& account) {
  SvcPlayerGames::Instance().Init(account);
  SvcPlayerInventory::Instance().Init(account);
  SvcPlayerStats::Instance().Init(account);
  SvcPlayerFriendsStats::Instance().Init(account);
  SvcPlayerNativeInformations::Instance().Init(account);
  SvcLeagues::Instance().Init(account);
  SvcReward::Instance().Init(account);
  SvcVersionShop::Instance().Init(account);
  SvcGameBet::Instance().Init(account);
  SvcIncentive::Instance().Init(account);
}

void StartAccount() {
  SvcAppleLogin::Instance().Init();
  SvcGoogleSignIn::Instance().Init();
  SvcSupport::Instance().Init();
  // One account object plays three parts: the repository's `AuthService`, the shell's
  // `IAppAccount` and the login source of the data services. The data services receive a plain
  // reference, so it is the shared pointers handed over here that must keep the account alive
  // after this function returns.
  const auto account = std::make_shared<AuthService>();
  ServiceRepository::RegisterService(account);
  Wiring::Provide<IAppAccount>(account);
  BindDataServices(*account);
  SvcAppRating::Instance().Init();
  // Follows `BindDataServices`, so the suggestions meet the account after the player's data
  // services have.
  SvcGameSuggestions::Instance().Init(*account);
}

void StartChatAndNudges() {
  const auto chat = std::make_shared<ChatRoomService>();
  // Other code finds the chat through the repository, as the news of a chat lock does, and does
  // without it until this step has run.
  ServiceRepository::RegisterService(chat);
  chat->TellNewsOfLines();
  SvcInsistButton::Instance().Init();
}

}  // namespace

void InstallStartupSteps() {
  // The order of the entries is the order of the start. The third has a condition and no action:
  // moving a step that reads the remote configuration above it would let that step run on values
  // that have not arrived.
  Wiring::ProvideDefault<StartupPlan, StartupPlan>(StartupPlan{{
      {StartFoundation},
      {StartAdvertising},
      {.ready = HasRemoteConfiguration},
      {StartSharingAndPush},
      {StartServerClock},
      {StartAccount},
      {StartChatAndNudges},
  }});
}

}  // namespace tavlin
