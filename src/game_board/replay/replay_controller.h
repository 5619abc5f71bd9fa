#pragma once

#include <deque>

#include "engine/core/event.h"
#include "game_board/animations/delta_animator.h"
#include "game_board/replay/replay_position.h"
#include "game_board/scores/bet_builder.h"
#include "game_board/scores/player_score_builder.h"

namespace tavlin {

/// Shows a finished game from one step on: it draws the position before that step, then animates
/// step after step for as long as it is enabled. Player 1 is on the left.
class ReplayController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::BoardLettersBuilder* boardLettersBuilder MEMBER boardLettersBuilder_)
  Q_PROPERTY(tavlin::RackLettersBuilder* rackLettersBuilder MEMBER rackLettersBuilder_)
  Q_PROPERTY(tavlin::BetBuilder* betBuilder MEMBER betBuilder_)
  Q_PROPERTY(tavlin::PlayerScoreBuilder* playerScoreBuilder MEMBER playerScoreBuilder_)
  Q_PROPERTY(tavlin::PlayerScoreBuilder* opponentScoreBuilder MEMBER opponentScoreBuilder_)
  Q_PROPERTY(tavlin::GameboardAnimManager* gameboardAnimManager MEMBER gameboardAnimManager_)
  Q_PROPERTY(tavlin::DeltaAnimator* deltaAnimator MEMBER deltaAnimator_)
  Q_PROPERTY(tavlin::AnimBehavior* infoPopupAnim MEMBER infoPopupAnim_)
  Q_PROPERTY(tavlin::Label* infoPopupText MEMBER infoPopupText_)
  Q_PROPERTY(tavlin::PlayerImageController* infoPopupImage MEMBER infoPopupImage_)
  Q_PROPERTY(QString infoPopupTextPassLocKey MEMBER infoPopupTextPassLocKey_)
  Q_PROPERTY(QString infoPopupTextPass2LocKey MEMBER infoPopupTextPass2LocKey_)
  Q_PROPERTY(QString infoPopupTextPass3LocKey MEMBER infoPopupTextPass3LocKey_)
  Q_PROPERTY(double playSpeed MEMBER playSpeed_)
  Q_PROPERTY(int currentStep READ currentStep NOTIFY stepChanged)
  Q_PROPERTY(int maxStep MEMBER maxStep_ NOTIFY stepChanged)

 public:
  static constexpr double kPauseSpeed = 0;
  static constexpr double kAccelFactor = 2;

  /// `kind` is the kind of game when it is known, which the replay alone does not always tell.
  void InitForStep(dto::Ref<dto::GameReplayResponseDto> gameDto, int step,
                   std::optional<dto::GameTypeDto> kind = std::nullopt);
  void TogglePlayPause(bool isPlaying);
  void ToggleSpeed(bool isAccel);
  Q_INVOKABLE void Play() { playCurrentStep_ = true; }
  Q_INVOKABLE void OnPlayer1Clicked() { OnClickedOnPlayer(0); }
  Q_INVOKABLE void OnPlayer2Clicked() { OnClickedOnPlayer(1); }

  /// The step that is being played, or is next.
  int currentStep() const { return currentStep_; }
  Q_INVOKABLE bool IsFinished() const { return currentStep_ == maxStep_; }

  /// The last step has been played.
  Event<> onEnded;
  /// With the seat.
  Event<int> OnClickedOnPlayer;

 signals:
  void stepChanged();

 protected:
  void Update() override;

 private:
  void ApplyData();
  void FlyNextLetter();
  void PlayStep();
  /// False for a step that is no pass.
  bool ShowPassMessage();
  void OnStepPlayed();
  const dto::GameReplayStepResponseDto& Step() const;
  PlayerScoreBuilder* PanelOf(int seat) const;
  const dto::PlayerInfoDto& PlayerAt(int seat) const;

  BoardLettersBuilder* boardLettersBuilder_ = nullptr;
  RackLettersBuilder* rackLettersBuilder_ = nullptr;
  BetBuilder* betBuilder_ = nullptr;
  PlayerScoreBuilder* playerScoreBuilder_ = nullptr;
  OpponentScoreBuilder* opponentScoreBuilder_ = nullptr;
  GameboardAnimManager* gameboardAnimManager_ = nullptr;
  DeltaAnimator* deltaAnimator_ = nullptr;
  AnimBehavior* infoPopupAnim_ = nullptr;
  Label* infoPopupText_ = nullptr;
  PlayerImageController* infoPopupImage_ = nullptr;
  QString infoPopupTextPassLocKey_;
  QString infoPopupTextPass2LocKey_;
  QString infoPopupTextPass3LocKey_;
  double playSpeed_ = 1;

  dto::Ref<dto::GameReplayResponseDto> gameDataDto_;
  dto::GameInfo info_;
  /// Both as they stand before the current step.
  std::array<dto::PlayerScoreDto, 2> playersScore_;
  int mover_ = 0;
  int currentStep_ = -1;
  int maxStep_ = -1;
  double currentAccel_ = 1;
  bool playCurrentStep_ = false;
  /// The current step's letters have been put on the list of those still to fly.
  bool fakingDragAndDrop_ = false;
  std::deque<dto::Ref<dto::LetterDto>> fakingDragAndDropLetters_;
};

}  // namespace tavlin
