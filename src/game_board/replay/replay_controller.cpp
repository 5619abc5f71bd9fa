/*
 * Plays a replay as a loop driven by Update. InitForStep draws the position before a step; from
 * then on, whenever no animation is running, Update either flies one laid letter from the rack to
 * the board or, once none is left, plays the rest of the step. That ends in OnStepPlayed, which
 * moves on to the next step and lets the loop begin again.
 */
#include "game_board/replay/replay_controller.h"

#include "engine/scene/qml_type.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "game_board/letters/present.h"
#include "game_board/replay/profile_picture_updater.h"
#include "protocol/dto/game_events.h"

namespace tavlin {

TAVLIN_QML_TYPE(ReplayController)

void ReplayController::InitForStep(dto::Ref<dto::GameReplayResponseDto> gameDto, int step,
                                   std::optional<dto::GameTypeDto> kind) {
  gameDataDto_ = std::move(gameDto);
  info_ = GameInfoOf(*gameDataDto_, kind);
  currentStep_ = step;
  // The index of the last step, not the count: with five steps it is 4, and `currentStep_` reaches
  // 5 when all have been played.
  maxStep_ = static_cast<int>(gameDataDto_->steps.size()) - 1;
  emit stepChanged();

  const ReplayPosition position = ReplayPosition::Before(*gameDataDto_, step);
  // Scores and mover have to be in place before ApplyData and the rack's Init, which read them.
  playersScore_ = position.scores;
  mover_ = position.active;
  ApplyData();
  boardLettersBuilder_->Init(position.board, {info_.player1, info_.player2}, nullptr);
  rackLettersBuilder_->Init(position.rack, {}, {info_.player1, info_.player2}, mover_, nullptr);
  Play();
}

void ReplayController::ApplyData() {
  betBuilder_->SetGain(gameDataDto_->startState.OrEmpty().gain);
  const auto me = AppContext::Instance().LocalPlayer();
  for (const int seat : {0, 1}) {
    PanelOf(seat)->Init(playersScore_[seat], PlayerAt(seat), info_,
                        /*hidelevel=*/!ShowsLevel(info_, PlayerAt(seat)));
    if (!me || me->PublicId != PlayerAt(seat).publicId) continue;
    // Here one public id can stand for both seats, so a match does not tell whose panel this is.
    if (info_.type == dto::GameTypeDto::PASS_AND_PLAY) continue;
    // The player can change their picture in the profile that opens from this panel.
    const auto* avatar = GetComponentInChildren<RawImageLoader>(PanelOf(seat)->object());
    AddComponent<ProfilePictureUpdater>(avatar->object());
  }
}

void ReplayController::TogglePlayPause(bool isPlaying) {
  gameboardAnimManager_->SetSpeedFactor(isPlaying ? currentAccel_ * playSpeed_ : kPauseSpeed);
  SetEnabled(isPlaying);
}

void ReplayController::ToggleSpeed(bool isAccel) {
  currentAccel_ = isAccel ? kAccelFactor : 1;
  // Applies the present state again so that the new factor takes effect at once. On a paused board
  // the speed stays at `kPauseSpeed`, and the factor counts from the next start.
  TogglePlayPause(enabled());
}

void ReplayController::Update() {
  if (!playCurrentStep_ || gameboardAnimManager_->playing()) return;
  if (currentStep_ > maxStep_) {
    // Cleared first, so that the end is announced once and not on each later Update.
    playCurrentStep_ = false;
    return onEnded();
  }
  // The flag lets the list be filled once per step. Without it, a list emptied by the flights
  // would be filled again and the step would never get to PlayStep.
  if (!std::exchange(fakingDragAndDrop_, true)) {
    const auto letters = Present(Step().delta.OrEmpty().pendingLetters);
    fakingDragAndDropLetters_.assign(letters.begin(), letters.end());
  }
  // One letter per pass, each after the animations of the one before. A step with three letters
  // takes three flights and then PlayStep; a pass goes straight to PlayStep.
  fakingDragAndDropLetters_.empty() ? PlayStep() : FlyNextLetter();
}

void ReplayController::FlyNextLetter() {
  const auto letter = fakingDragAndDropLetters_.front();
  fakingDragAndDropLetters_.pop_front();
  // A letter without a cell on the board is dropped from the list, and the next Update goes on
  // with the one after it.
  if (!boardLettersBuilder_->CheckedContainer(letter->x, letter->y)) return;

  // Removing the old tile first frees a slot. On a full rack AddLetter would find none and give
  // null.
  rackLettersBuilder_->RemovePendingLetter(*letter);
  LetterState* tile = rackLettersBuilder_->AddLetter(letter, mover_);
  gameboardAnimManager_->AddCallback(Weak(rackLettersBuilder_, &RackLettersBuilder::Flattern));
  deltaAnimator_->FakeDragAndDrop(tile, letter->x, letter->y);
  gameboardAnimManager_->AddTemporization();
  gameboardAnimManager_->LaunchAnim();
}

void ReplayController::PlayStep() {
  const auto& delta = Step().delta;
  if (!ShowPassMessage()) deltaAnimator_->UpdateBoard(delta, mover_);
  deltaAnimator_->UpdateBoardEvents(delta, mover_ == 0);
  gameboardAnimManager_->AddTemporization();

  const auto scores = ScoresAfter(Step());
  // The animation needs the old and the new score of each seat, so `playersScore_` is overwritten
  // after this call.
  deltaAnimator_->UpdateScore(delta, {playersScore_[0], scores[0]}, {playersScore_[1], scores[1]});
  playersScore_ = scores;

  // The turn passes here. The board, the board events and the pass message above belong to the
  // player who made the move; the rack below belongs to the next one.
  mover_ = Step().newState.OrEmpty().activePlayer;
  // IsFinished holds while the last step is being played, so after it the rack is not handed on.
  // In other steps the owner changes here unless UpdateRackEvents has dealt with the rack.
  if (!IsFinished() && !deltaAnimator_->UpdateRackEvents(delta, mover_)) {
    rackLettersBuilder_->ChangeRackOwner(mover_, delta.OrEmpty().newLetters, gameboardAnimManager_);
  }
  gameboardAnimManager_->LaunchAnim(Weak(this, &ReplayController::OnStepPlayed));
}

bool ReplayController::ShowPassMessage() {
  using enum dto::BoardMessageDto;
  QString key;
  switch (Step().newState.OrEmpty().boardMessage) {
    case NONE_1PASS:
    case TURN_TIMEOVER:
      key = infoPopupTextPassLocKey_;
      break;
    case RACK_RESET_2PASS:
      key = infoPopupTextPass2LocKey_;
      break;
    case BOARD_RESETED_3PASS:
      key = infoPopupTextPass3LocKey_;
      break;
    default:
      return false;
  }
  // The mover's face as their panel shows it, with the picture that the panel has fetched.
  const dto::PlayerInfoDto& mover = PlayerAt(mover_);
  dto::PlayerInfoDto face = mover;
  face.picture.clear();
  const bool level = ShowsLevel(info_, mover);
  infoPopupImage_->SetWithDto(info_.type, face, level);
  if (!level) infoPopupImage_->HideLevelAndMedal();
  if (!mover.picture.isEmpty()) {
    infoPopupImage_->SetAvatarTexture(PanelOf(mover_)->GetPlayerTexture());
  }
  infoPopupText_->SetText(LocaleUtils::Get(key, LocaleUtils::GetPlayerName(mover.name)));
  infoPopupAnim_->AddLaunchTrigger();
  gameboardAnimManager_->AddAnim(infoPopupAnim_);
  return true;
}

void ReplayController::OnStepPlayed() {
  // Step() goes by `currentStep_`, so the played step has to be read before the counter moves on.
  if (Step().delta.OrEmpty().events.Find<dto::BoardResetedDto>()) boardLettersBuilder_->Reset();
  // Stars can go without an animation, as when passes reset the board.
  for (const int seat : {0, 1}) PanelOf(seat)->SetStar(playersScore_[seat].star);
  fakingDragAndDrop_ = false;
  ++currentStep_;
  emit stepChanged();
}

const dto::GameReplayStepResponseDto& ReplayController::Step() const {
  // Valid while `currentStep_` is at most `maxStep_`. Update checks this before it starts anything
  // that reads a step.
  return gameDataDto_->steps[currentStep_].OrEmpty();
}

PlayerScoreBuilder* ReplayController::PanelOf(int seat) const {
  return seat == 1 ? opponentScoreBuilder_ : playerScoreBuilder_;
}

const dto::PlayerInfoDto& ReplayController::PlayerAt(int seat) const {
  return seat == 1 ? *info_.player2 : *info_.player1;
}

}  // namespace tavlin

#include "moc_replay_controller.cpp"
