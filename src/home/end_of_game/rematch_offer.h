#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "protocol/dto/game_info.h"
#include "shell/labels/ui_localize.h"

namespace tavlin {

/// The main button at the end of a game: a rematch, dressed in the game's special bet if it had
/// one, or else the way home.
class RematchOffer : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* rematchButton MEMBER rematchButton_)
  Q_PROPERTY(tavlin::UiLocalize* rematchText MEMBER rematchText_)
  Q_PROPERTY(QQuickItem* continueButton MEMBER continueButton_)
  Q_PROPERTY(QQuickItem* cantRematch MEMBER cantRematch_)
  Q_PROPERTY(QQuickItem* specialBetContainer MEMBER specialBetContainer_)
  Q_PROPERTY(tavlin::Label* specialBetName MEMBER specialBetName_)
  Q_PROPERTY(QQuickItem* specialBetTimer MEMBER specialBetTimer_)
  Q_PROPERTY(tavlin::Label* specialBetTimerValue MEMBER specialBetTimerValue_)
  Q_PROPERTY(QQuickItem* crazyTimeRematchPattern MEMBER crazyTimeRematchPattern_)
  Q_PROPERTY(QQuickItem* happyHourRematchPattern MEMBER happyHourRematchPattern_)
  Q_PROPERTY(QQuickItem* modeSevenRematchPattern MEMBER modeSevenRematchPattern_)

 public:
  /// The button names the stake, which is paid without a further question.
  void EnableRematch(const dto::BetInfo& betInfo, int stake);
  void DisableRematch(bool showCantRematch);

 private:
  void EnableSpecialBet(const dto::BetInfo& betInfo);
  void DisableSpecialBet();
  void ShowPattern(dto::BetTypeDto type);

  SceneObject* rematchButton_ = nullptr;
  UiLocalize* rematchText_ = nullptr;
  SceneObject* continueButton_ = nullptr;
  SceneObject* cantRematch_ = nullptr;
  SceneObject* specialBetContainer_ = nullptr;
  Label* specialBetName_ = nullptr;
  SceneObject* specialBetTimer_ = nullptr;
  Label* specialBetTimerValue_ = nullptr;
  SceneObject* crazyTimeRematchPattern_ = nullptr;
  SceneObject* happyHourRematchPattern_ = nullptr;
  SceneObject* modeSevenRematchPattern_ = nullptr;
};

}  // namespace tavlin
