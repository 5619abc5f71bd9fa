/*
 * Loads the replay named by the level's parameters, shows its intro and then hosts one board at a
 * time. GoToStep builds that board and hooks up its events; stepping forward, stepping back and
 * restarting all go through it. As boards come and go, the play and speed settings are kept here
 * and given to each new one. A replay that fails to load, or has nothing to play, ends in
 * OnNoReplay.
 */
#include "game_board/replay/replay_gameboard_view.h"

#include "accounts/profile/svc_profile.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/templates.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "foundation/model/game_context.h"
#include "game_board/skins/gameboard_skin_controller.h"
#include "platform/system/device.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

namespace {

// The popup is shown and closed under this same key.
constexpr auto kNoReplayPopup = "no_replay";

}  // namespace

TAVLIN_QML_TYPE(ReplayGameboardView)

bool ReplayGameboardView::ParseInitParam(const QString& key, const QString& val) {
  // A value that is no number gives 0, as toLongLong does on failure.
  if (key == "fc") friendCodeToLoad_ = val;
  if (key == "rp") replayToLoad_ = val.toLongLong();
  return key == "fc" || key == "rp";
}

int ReplayGameboardView::ScreenSleepTimeout() const { return IDevice::kNeverSleep; }

void ReplayGameboardView::OnStart() {
  SetInitialized(true);
  SvcNetworkServices::LoadReplayGame(AppContext::Instance().LocalPlayerId(), friendCodeToLoad_,
                                     replayToLoad_, Weak(this, &ReplayGameboardView::OnLoaded),
                                     Weak(this, &ReplayGameboardView::OnNoReplay));
}

void ReplayGameboardView::OnLoaded(const std::shared_ptr<dto::GameReplayResponseDto>& replay) {
  GameboardSkinController::ChangeSkin(dto::BetTypeDto::STANDARD_BET);
  // The game context stays for a replay that fails: the screen to go back to may be drawn from it.
  if (!replay->startState || replay->steps.empty()) return OnNoReplay();
  // The end-of-game screen still needs its game when the player returns from that game's replay.
  const auto game = AppContext::Instance().GameContext();
  if (game && game->GameId() != replayToLoad_) AppContext::Instance().ClearGameContext();
  // That game tells a deleted account from the computer, which the replay alone cannot.
  if (game && game->GameId() == replayToLoad_) kind_ = game->GameDto->info.OrEmpty().type;
  // GoToStep and OnShowProfile read the stored replay, so it is set before the first board is
  // built.
  dto_ = replay;

  const dto::GameInfo info = GameInfoOf(*dto_, kind_);
  // FinalScores needs a last step, which is certain here because a replay without steps has been
  // turned away above.
  const auto [left, right] = FinalScores(*dto_);
  introController_->SetDataForPlayer1(info, left.score, right.score < left.score);
  introController_->SetDataForPlayer2(info, right.score);
  GoToStep(0);
  introController_->StartAnim();
}

void ReplayGameboardView::OnNoReplay() {
  Application()->GoBack();
  SvcPopup::Instance().ShowErrorMessagePopup(
      kNoReplayPopup, LocaleUtils::Get(LabelKeyConstants::POPUP_TITLE_ERROR),
      LocaleUtils::Get("Error_NET_Unspecified"),
      [] { SvcPopup::Instance().ClosePopupImmediatly(kNoReplayPopup); });
}

void ReplayGameboardView::GoToStep(int step) {
  DestroyChildren(gameboardContainer_);
  auto* board = Instantiate<ReplayController>(gameboardTemplate_, gameboardContainer_);
  board->object()->setObjectName(board->object()->objectName() + ToText(step));
  board->OnClickedOnPlayer.Add(this, &ReplayGameboardView::OnShowProfile);
  board->onEnded.Add(this, &ReplayGameboardView::ShowOutro);
  // The order matters: ToggleSpeed applies the board's enabled state again, so that state has to
  // be set first. When playing fast, the speed is set to `playSpeed` and then to twice that.
  board->TogglePlayPause(isPlaying_);
  board->ToggleSpeed(isAccel_);
  board->InitForStep(dto_, step, kind_);
  currentReplayController_ = board;
  emit boardChanged();
}

void ReplayGameboardView::NextStep() {
  const auto* board = currentReplayController_;
  // One step past the last is allowed. With five steps, going on from step 4 builds a board at 5,
  // which shows the final position and, once playing, raises `onEnded` at once. From 5 there is
  // nowhere to go.
  if (board && board->currentStep() < std::ssize(dto_->steps)) GoToStep(board->currentStep() + 1);
}

void ReplayGameboardView::PrevStep() {
  const auto* board = currentReplayController_;
  if (board && board->currentStep() > 0) GoToStep(board->currentStep() - 1);
}

void ReplayGameboardView::TogglePlayPause(bool isPlaying) {
  // Kept even when there is no board yet, so that the first one starts in the chosen state.
  isPlaying_ = isPlaying;
  const auto* board = currentReplayController_;
  // Played to its end, the game starts again from its first move.
  if (isPlaying && board && board->currentStep() >= std::ssize(dto_->steps)) return GoToStep(0);
  if (currentReplayController_) currentReplayController_->TogglePlayPause(isPlaying);
}

void ReplayGameboardView::ShowOutro() {
  playToggle_->SetIsOn(false);
  introController_->PlayOutro();
}

void ReplayGameboardView::ToggleSpeed(bool isAccel) {
  isAccel_ = isAccel;
  // The board that is shown changes speed in place; later ones get the setting from GoToStep.
  if (currentReplayController_) currentReplayController_->ToggleSpeed(isAccel);
}

void ReplayGameboardView::OnShowProfile(int playerIndex) {
  const dto::GameInfo info = GameInfoOf(*dto_, kind_);
  const dto::PlayerInfoDto& player = playerIndex == 0 ? *info.player1 : *info.player2;
  // A player without a public id has no profile to open. Leaving before the toggle is touched lets
  // the replay run on.
  if (player.publicId.isEmpty()) return;
  playToggle_->SetIsOn(false);

  const auto me = AppContext::Instance().LocalPlayer();
  if (me && me->PublicId == player.publicId) {
    SvcProfile::Instance().ShowMyProfile();
  } else {
    SvcProfile::Instance().ShowProfile(player.publicId, player.name, false, true);
  }
}

}  // namespace tavlin

#include "moc_replay_gameboard_view.cpp"
