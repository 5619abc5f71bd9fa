/*
 * Shows the coins of a reward, drops the header pictures into place and accepts the reward once
 * the popup has appeared. Configure must run before PopupShown, which takes the reward's id from
 * the copy kept there.
 */
#include "home/rewards/popup_please_come_back_controller.h"

#include "engine/animation/tween.h"
#include "engine/scene/qml_type.h"
#include "home/rewards/svc_reward.h"
#include "shell/labels/localized_text.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupPleaseComeBackController)

void SvcPopup::ShowPleaseComeBackPopup(const dto::RewardDto& reward) {
  ShowTemplatePopup<PopupPleaseComeBackController>(PLEASE_COME_BACK_POPUP_KEY,
                                                   "prefabs/Popups/PopupPleaseComeBack")
      ->Configure(reward);
}

void PopupPleaseComeBackController::Configure(const dto::RewardDto& reward) {
  reward_ = reward;
  ShowNumber(amount_, reward.coins);
}

void PopupPleaseComeBackController::PopupShown() {
  CanvasPopupController::PopupShown();
  AnimateHeader();
  SvcReward::Instance().AcceptReward(reward_.id);
}

void PopupPleaseComeBackController::AnimateHeader() {
  constexpr double kDrop = 0.4;
  constexpr double kStagger = 0.2;
  double delay = 0;
  for (SceneObject* picture : std::as_const(headerPictures_)) {
    delay += kStagger;
    // Waits just above the parent's top edge until its turn. The first picture falls from 0.2 s to
    // 0.6 s, the second from 0.4 s to 0.8 s, so neighbours overlap.
    picture->setY(-picture->height());
    Tween::Property(picture, "y", 0.0, kDrop).SetEase(QEasingCurve::InOutExpo).SetDelay(delay);
  }
}

// Just closes: the reward was dealt with in PopupShown.
void PopupPleaseComeBackController::OnClick() { SvcPopup::Instance().ClosePleaseComeBackPopup(); }

}  // namespace tavlin

#include "moc_popup_please_come_back_controller.cpp"
