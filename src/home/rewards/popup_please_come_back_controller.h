#pragma once

#include "engine/ui/label.h"
#include "protocol/dto/rewards.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// Welcomes a returning player. The reward is accepted as soon as the popup has appeared, so that
/// it does not matter how the player leaves.
class PopupPleaseComeBackController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* amount MEMBER amount_)
  Q_PROPERTY(QList<QQuickItem*> headerPictures MEMBER headerPictures_)

 public:
  void Configure(const dto::RewardDto& reward);
  void PopupShown() override;
  Q_INVOKABLE void OnClick();

 private:
  void AnimateHeader();

  Label* amount_ = nullptr;
  QList<SceneObject*> headerPictures_;
  dto::RewardDto reward_;
};

}  // namespace tavlin
