/*
 * Keeps a reward button in step with two services: whether a video is ready, and how many rewards
 * its category has left. Start subscribes to their signals, and each signal makes the button read
 * both services afresh. A click first blocks the button, then either tells the player that nothing
 * is left or plays the video; both paths are handed the same refresh.
 */
#include "game_board/rewarded_video/rewarded_button_controller.h"

#include "ads/rewarded_video.h"
#include "ads/svc_incentive.h"
#include "ads/svc_rewarded_ads.h"
#include "foundation/localization/locale_utils.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

TAVLIN_QML_TYPE(RewardedButtonController)

void RewardedButtonController::Start() {
  const auto refresh = [this] { ConfigureButton(); };
  SvcRewardedAds::Instance().OnRewardedAvailable.Add(this, refresh);
  SvcIncentive::Instance().OnPlayerDataChanged.Add(this, refresh);
  SvcIncentive::Instance().OnPlayerDataUpdated.Add(this, refresh);
  ConfigureButton();
}

void RewardedButtonController::ConfigureButton(bool rewardedAvailable, bool incentiveAvailable) {
  constexpr double kDimmed = 0.2;
  // The amount has no say here: with a video ready and an amount of 0, the graphics drop to 0.2
  // but the click still gets through to the popup.
  button_->SetInteractable(rewardedAvailable);
  for (SceneObject* graphic : std::as_const(graphics_)) {
    graphic->setOpacity(rewardedAvailable && incentiveAvailable ? 1 : kDimmed);
  }
}

void RewardedButtonController::ConfigureButton() {
  ConfigureButton(SvcRewardedAds::Instance().RewardedAvailable(),
                  SvcIncentive::Instance().GetAmount(category()) > 0);
}

void RewardedButtonController::OnClick() {
  // Stops a second press while the popup or video is up; the refresh undoes it.
  ConfigureButton(false, false);
  const Action refresh = Weak(this, [this] { ConfigureButton(); });

  if (SvcIncentive::Instance().GetAmount(category()) <= 0) {
    constexpr auto kKey = "RewardedButtonPopupNoAmount";
    return SvcPopup::Instance().ShowConfirmationMessagePopup(
        kKey, LocaleUtils::Get("Txt.Popup.Title.Confirmation"),
        LocaleUtils::Get(LabelKeyConstants::BUTTON_REWARDED_UNAVAILABLE), [refresh] {
          SvcPopup::Instance().ClosePopupImmediatly(kKey);
          refresh();
        });
  }

  RewardedVideo{.category = category(),
                .placement = placement_,
                .successPopupKey = "RewardedButtonPopupRewardSuccess",
                .errorPopupKey = "RewardedButtonPopupRewardError",
                .onAnswered = refresh}
      .Play();
}

}  // namespace tavlin

#include "moc_rewarded_button_controller.cpp"
