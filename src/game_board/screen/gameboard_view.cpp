#include "game_board/screen/gameboard_view.h"

#include "accounts/profile/svc_profile.h"
#include "analytics/tavlin_events.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "foundation/app_globals.h"
#include "foundation/localization/localization.h"
#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_utils.h"
#include "game_board/footer/gameboard_footer_manager.h"
#include "game_board/screen/gameboard_controller.h"
#include "game_board/screen/gameboard_events.h"
#include "game_board/tutorial/popup_after_first_word_controller.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "platform/system/device.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/svc_popup.h"
#include "shell/sequencer/animation_components.h"

namespace tavlin {

using enum SvcTutorial::TutorialStep;

TAVLIN_QML_TYPE(GameboardView)

void SetGroupsInteractable(const QList<QQuickItem*>& groups, bool interactable) {
  for (SceneObject* group : groups) {
    group->setEnabled(interactable);
    SetBlocksRaycasts(group, interactable);
  }
}

GameboardController& GameboardView::controller() const {
  return *GetComponent<GameboardController>();
}

void GameboardView::OnAwake() {
  OnViewStateChanged.Add(this, &GameboardView::HandleOnViewStateChanged);
  FrameLoop::Instance().OnFocus.Add(this, &GameboardView::ConfigureButtons);
  FrameLoop::Instance().OnPause.Add(this, &GameboardView::ConfigureButtons);
  ConfigureButtons();
}

void GameboardView::OnStart() {
  SetInitialized(true);
  TavlinEvents::ShowGameBoard();
  RequestChatCount();
}

bool GameboardView::ParseInitParam(const QString& key, const QString& val) {
  if (key != "unanimated") return false;
  unanimated_ = val.compare("true", Qt::CaseInsensitive) == 0;
  return true;
}

int GameboardView::ScreenSleepTimeout() const { return IDevice::kNeverSleep; }

void GameboardView::OnPaused(bool paused) {
  TavlinViewManager::OnPaused(paused);
  if (!paused) SvcPlayerGames::Refresh();
}

void GameboardView::HandleOnViewStateChanged(TavlinViewManager*, ViewManagerState state) {
  if (state == ViewManagerState::RUNNING) {
    if (!SvcTutorial::Instance().ShowGameboardExplanations(
            Weak(this, &GameboardView::ShowPopupInitialPlay))) {
      ShowPopupInitialPlay();
      ShowPopupEditName();
    }
    UserPreferenceUtils::SetDoneMyFirstGameLaunch();
    ReopenProfileInEdit();
  }
  if (!unanimated_) controller().OnReady();
}

void GameboardView::ConfigureButtons() {
  const auto step = SvcTutorial::GetStep();
  showExitButtons_ = !step || *step > AfterFirstWordPlaced;
  SetActive(backButtonRoot_, showExitButtons_);
  SetActive(resignButtonRoot_, showExitButtons_);
  SetActive(highlightedBackButtonRoot_, false);
}

void GameboardView::ShowBackButtonWithAnim() {
  showExitButtons_ = true;
  SetActive(backButtonRoot_, true);
  backButtonRoot_->setOpacity(0);
  Tween::Property(backButtonRoot_, "opacity", 1, 0.5);
}

void GameboardView::HighlightBackButton() {
  SetActive(highlightedBackButtonRoot_, true);
  showExitButtons_ = true;
}

void GameboardView::OnBackClicked() {
  if (!showExitButtons_) return;
  TavlinEvents::GameBoardGoBack();
  SvcTutorial::Instance().GameboardClosed();
  if (HideSidePanels()) return;
  controller().LeaveAfterAd("_GoBack", [] { Application()->GoBackTo(AppGlobals::LEVEL_MENU); });
}

void GameboardView::ShowPopupMessage(const QString& popupKey, const QString& message,
                                     Action validAction) {
  SvcPopup::Instance().ShowConfirmationMessagePopup(
      popupKey, Localization::Localize("Txt.PopupGameboard.Title.Message"), message,
      SvcPopup::CloseThen(popupKey, /*valid=*/true, std::move(validAction)));
}

void GameboardView::ShowAfterFirstWordPopup(Action onQuit) {
  if (SvcTutorial::GetStep() != FirstWordPlaced) return;
  Instantiate<PopupAfterFirstWordController>("prefabs/Popups/Tuto/PopupAfterFirstWord", object())
      ->Configure(std::move(onQuit));
}

void GameboardView::ShowPopupEditName() {
  const auto player = AppContext::Instance().LocalPlayer();
  const bool is_guest =
      player && !player->HasFbToken() && !player->HasAppleId() && !player->HasGoogleId();
  // The last question counts how often it was asked.
  if (SvcTutorial::GetStep() || !is_guest || UserPreferenceUtils::DidEditNickName() ||
      !UserPreferenceUtils::CanAskForName()) {
    return;
  }
  GameboardEvents::Instance().OnAskForName();
  UserPreferenceUtils::SetNameAsked();
}

void GameboardView::ShowPopup(Animator* panel, bool interactable) {
  GetComponent<AnimableActivationComponent>()->OpenPanel(panel);
  SetGameInteractable(interactable);
}

void GameboardView::ShowPopupInitialPlay() {
  if (SvcTutorial::GetStep() == GameboardExplanationsShown) {
    ShowPopup(popupInitialPlay_, /*interactable=*/true);
  }
}

void GameboardView::ShowPopupBadWord(const QString& message, Action action) {
  onBadWord_ = std::move(action);
  popupBadWordText_->SetText(message);
  ShowPopup(popupBadWord_, /*interactable=*/false);
}

void GameboardView::HidePopupBadWord() {
  HideCurrentPopup();
  Invoke(onBadWord_);
}

void GameboardView::HideCurrentPopup() {
  GetComponent<AnimableActivationComponent>()->CloseCurrent();
  SetGameInteractable(true);
}

void GameboardView::SetGameInteractable(bool interactable) {
  SetGroupsInteractable(gameCanvasGroups_, interactable);
}

void GameboardView::HandleButtonMyProfile() {
  if (SvcTutorial::GetStep()) return;
  SvcProfile::Instance().ShowMyProfile();
  TavlinEvents::GameBoardShowMyProfile();
}

void GameboardView::HandleButtonOpponentProfile() {
  const dto::GameInfo& info = controller().Game().info.OrEmpty();
  const auto& opponent = info.playerIndex != 0 ? info.player1 : info.player2;
  if (SvcTutorial::GetStep() || !opponent) return;

  if (!opponent->publicId.isEmpty()) {
    SvcProfile::Instance().ShowProfile(opponent->publicId, opponent->name, /*isPlayVisible=*/false,
                                       /*isAutoAddAvailable=*/true);
  } else if (info.type == dto::GameTypeDto::FAKE_PLAYER) {
    SvcProfile::Instance().ShowFakePlayerProfile();
  }
  TavlinEvents::GameBoardShowOpponentProfile();
}

void GameboardView::ReopenProfileInEdit() {
  SvcProfile& profile = SvcProfile::Instance();
  if (profile.tempPicture.isNull() && profile.tempName.isEmpty()) return;
  profile.IgnoreNextViewChange();
  profile.ShowMyProfile();
}

}  // namespace tavlin

#include "moc_gameboard_view.cpp"
