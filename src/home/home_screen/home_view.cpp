// The screen's life. Its tabs and the gifts panel are in home_view_panels.cpp.

#include "home/home_screen/home_view.h"

#include "accounts/auth/auth_service.h"
#include "engine/scene/templates.h"
#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_utils.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "home/bets/svc_game_bet.h"
#include "home/games_list/ctrler_party_panel.h"
#include "home/launcher/game_launcher_service.h"
#include "home/prompts/svc_check_boon.h"
#include "home/rewards/svc_reward.h"
#include "leagues_shop/leagues/svc_leagues.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/popups/svc_popup.h"
#include "shell/push/push_notifications.h"

namespace tavlin {

TAVLIN_QML_TYPE(HomeView)

void HomeView::OnAwake() {
  SvcPlayerInventory::Instance().OnPlayerDataUpdated.Add(this, &HomeView::PlayerInventoryUpdated);
  OnViewStateChanged.Add(this, [this](TavlinViewManager*, ViewManagerState state) {
    // The tab asked for by ParseInitParam() is opened only now, when the screen runs; an empty
    // name means the games tab.
    if (state == ViewManagerState::RUNNING) SwitchToSubPanel(forcedPanel_);
    if (state == ViewManagerState::INIT_FAILED) authService()->Logout();
  });
}

void HomeView::OnStart() {
  // The games panel goes up first whichever tab was asked for, so a panel is in place before the
  // screen counts as initialized.
  ShowPanel(partyTemplate_);
  SetInitialized(true);
}

void HomeView::OnEnable() {
  TavlinViewManager::OnEnable();
  if (const auto player = AppContext::Instance().LocalPlayer(); player && player->IsPlayerNew()) {
    if (UserPreferenceUtils::IsMyFirstPlayWord())
      Instantiate(QString("prefabs/Home/PanelNewPlayer"), object());
    // Cleared whether or not the panel was shown, so the next OnEnable() does not take this branch
    // for the same player. The tutorial's closing message has to wait for such a later call.
    player->SetIsPlayerNew(false);
  } else if (SvcTutorial::GetStep() == SvcTutorial::TutorialStep::GameboardClosed) {
    SvcPopup::Instance().ShowLastTutoMessagePopup([] { SvcTutorial::Instance().Finished(); });
  }
}

void HomeView::PlayerInventoryUpdated() {
  // Only the first inventory update after the screen opens may start a pending tutorial game. If
  // the handler stayed, any later refresh could pull the player off the home screen into it.
  SvcPlayerInventory::Instance().OnPlayerDataUpdated.Remove(this);
  const auto tutorialGame = SvcTutorial::Instance().GetPendingTutorialGame();
  if (!tutorialGame) return;
  GameLauncherService::Instance().LoadGameAndStart(*tutorialGame);
  // The player goes straight to the board, so the welcome branch of OnEnable() is switched off for
  // the return.
  if (const auto player = AppContext::Instance().LocalPlayer()) player->SetIsPlayerNew(false);
}

// The conditions are polled, not announced: while one holds, RunCheck() is called again at every
// step. Waiting prompts are resumed only while the games panel is the one on show.
void HomeView::FixedUpdate() {
  using enum SvcCheckBoon::Boons;
  auto& prompts = SvcCheckBoon::Instance();
  if (GamesPanelShown()) prompts.ResumeWaitingPass();
  if (SvcLeagues::HasRewardsToShow()) prompts.RunCheck(LeagueReward);
  if (SvcGameBet::Instance().ShouldShowSpecialBetPopup()) prompts.RunCheck(ProBet);
  if (SvcLeagues::Instance().HasCurrentCupTournament()) prompts.RunCheck(Cup);
  if (SvcReward::Instance().HasPleaseComeBackReward()) prompts.RunCheck(PleaseComeBack);
}

void HomeView::OnApplicationPause(bool paused) {
  // Returning to the app starts a new round of prompts, but not over the profile or settings tab.
  if (!paused && GamesPanelShown()) SvcCheckBoon::Instance().StartChecking();
}

// True means that the notification was dealt with here; any other kind returns false.
bool HomeView::OnRemoteNotification(const TavlinPushNotification& notification) {
  if (const auto* chat = notification.As<ChatPushNotification>()) {
    // The panel is null until it has been built. The chat message then raises no badge, yet still
    // counts as handled.
    if (SceneObject* games = panels_.value(partyTemplate_)) {
      tavlin::GetComponent<CtrlerPartyPanel>(games)->AddToBadge(chat->RoomId, 1);
    }
    return true;
  }
  if (notification.As<PleaseComeBackPushNotification>()) {
    SvcReward::Refresh();
    return true;
  }
  return false;
}

}  // namespace tavlin

#include "moc_home_view.cpp"
