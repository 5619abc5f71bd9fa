#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "protocol/dto/game_events.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// Presents the bet that a new level has unlocked, and the game that waits at that stake.
class PopupUnlockBetController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* textBet MEMBER textBet_)
  Q_PROPERTY(tavlin::Label* textGain MEMBER textGain_)
  Q_PROPERTY(tavlin::Label* textMessage MEMBER textMessage_)
  Q_PROPERTY(tavlin::Animator* animator MEMBER animator_)

 public:
  void Configure(const dto::UnlockBetDto& unlockBetDto);
  void PopupShown() override;
  Q_INVOKABLE void OnClickPlay();

 private:
  Label* textBet_ = nullptr;
  Label* textGain_ = nullptr;
  Label* textMessage_ = nullptr;
  Animator* animator_ = nullptr;
  dto::UnlockBetDto unlockBetDto_;
};

}  // namespace tavlin
