/*
 * Joins the features by adding handlers to two event hubs, FeatureEvents and GameboardEvents, and
 * by letting several features set up their own news. The handlers look their services up when an
 * event fires, so those need not be ready when ConnectFeatures runs. SvcDailyBonus is the
 * exception, as its instance is also used at once.
 */
#include "app/connect_features.h"

#include "accounts/login/login_view.h"
#include "accounts/popups/popup_edit_name_controller.h"
#include "accounts/profile/my_profile_controller.h"
#include "ads/rewarded_video.h"
#include "ads/svc_banner.h"
#include "app/other_act_news.h"
#include "game_board/chat/chat_room_service.h"
#include "game_board/screen/gameboard_events.h"
#include "game_board/screen/turn_news.h"
#include "home/launcher/game_launcher_service.h"
#include "home/news/svc_news_message.h"
#include "home/opponents/pre_bet_choice_view.h"
#include "home/rewards/svc_daily_bonus.h"
#include "leagues_shop/shop/in_app_controller.h"
#include "shell/app_root/feature_events.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/svc_popup.h"
#include "shell/push/push_notifications.h"

namespace tavlin {

void ConnectFeatures() {
  FeatureEvents& events = FeatureEvents::Instance();

  events.OnSwitchingLevel.Add(&events, [] { SvcBanner::Instance().ShowBanner(); });
  // The launcher is built when this event fires, not here, and is given the root's OnResponseError
  // for failed responses.
  events.OnServicesReady.Add(&events, [] {
    TavlinAppRoot* root = TavlinAppRoot::Root();
    root->SetGameLauncher(
        std::make_shared<GameLauncherService>(Weak(root, &TavlinAppRoot::OnResponseError)));
  });
  events.OnChatBlocked.Add(&events, [](const ChatBlockedPushNotification& blocked) {
    ServiceRepository::GetService<ChatRoomService>()->TellBlockers(blocked.RoomId,
                                                                   blocked.BlockerIds);
  });
  events.OnOpenGame.Add(
      &events, [](qint64 game) { GameLauncherService::Instance().LoadGameAndStart(game); });
  // Asks for a reset of the bonus data with the refresh, unlike OnDailyBonusDue, where the same
  // call asks for none.
  events.OnPlayerArrived.Add(&events, [] {
    SvcDailyBonus::Instance().Refresh(/*resetData=*/true);
    SvcNewsMessage::Instance().Refresh();
  });
  events.OnPlayerLeft.Add(&events, [] { SvcDailyBonus::Instance().ResetDate(); });
  events.OnDailyBonusDue.Add(&events,
                             [] { SvcDailyBonus::Instance().Refresh(/*resetData=*/false); });
  // A view without a LoginView is passed over, so the event may be raised for other views too.
  events.OnIntro.Add(&events, [](SceneObject* view) {
    if (auto* login = GetComponent<LoginView>(view)) login->RunIntro();
  });

  // What became of an act whose answer was awaited is told wherever the player is.
  TellNewsOfPurchases();
  GameLauncherService::TellNewsOfGames();
  TellNewsOfTurns();
  PopupEditNameController::TellNewsOfNames();
  TellNewsOfVideoRewards();
  SvcDailyBonus::Instance().TellNewsOfClaims();
  MyProfileController::TellNewsOfPictures();
  TellNewsOfOtherActs();

  GameboardEvents& board = GameboardEvents::Instance();
  // The function itself is the handler, so its parameters must accept what OnNewGame sends.
  board.OnNewGame.Add(&board, PreBetChoiceView::LoadView);
  // ShowTemplatePopup has to return the popup at once, since Configure is called on its result.
  board.OnAskForName.Add(&board, [] {
    SvcPopup::Instance()
        .ShowTemplatePopup<PopupEditNameController>(PopupEditNameController::KEY,
                                                    "prefabs/Popups/PopupEditNamePrefab")
        ->Configure(/*editInPlace=*/true);
  });
}

}  // namespace tavlin
