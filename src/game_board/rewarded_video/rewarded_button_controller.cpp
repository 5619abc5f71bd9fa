#include "game_board/rewarded_video/rewarded_button_controller.h"

#include "ads/svc_incentive.h"
#include "ads/svc_rewarded_ads.h"
#include "engine/core/log.h"
#include "foundation/localization/locale_utils.h"
#include "protocol/dto/error.h"
#include "protocol/dto/rewards.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using LocaleUtils::Get;

constexpr auto kSpinnerKey = "RewardVideoSpinner";
constexpr auto kTitle = "Txt.Popup.Shop.VideoRewarded.Title";

Action CloseAtOnce(const QString& key, Action then = {}) {
  return [key, then = std::move(then)] {
    SvcPopup::Instance().ClosePopupImmediatly(key);
    Invoke(then);
  };
}

void HideSpinner() {
  SvcSpinner::Instance().hideSpinner(kSpinnerKey, /*unlock=*/true, /*immediate=*/true);
}

void ShowError() {
  constexpr auto kKey = "RewardedButtonPopupRewardError";
  SvcPopup::Instance().ShowErrorMessagePopup(
      kKey, Get(kTitle), Get(LabelKeyConstants::ADS_VIDEO_ERROR), CloseAtOnce(kKey));
}

void ShowReward(const dto::RewardAdsResponseDto& reward) {
  constexpr auto kKey = "RewardedButtonPopupRewardSuccess";
  const QString message =
      reward.coinsAmount > 0
          ? Get("Txt.Popup.Shop.VideoRewarded.ContentCoins", reward.coinsAmount)
          : Get("Txt.Popup.Shop.VideoRewarded.ContentJokers", reward.jokersAmount);
  SvcPopup::Instance().ShowConfirmationMessagePopup(kKey, Get(kTitle), message,
                                                    CloseAtOnce(kKey, SvcPlayerInventory::Refresh));
}

/// Not tied to the button: the game may end, and its screen go, while the video plays.
void ClaimReward(RewardAdsCategory category, Action refreshButton) {
  const auto answered = [=](const std::shared_ptr<dto::RewardAdsResponseDto>& reward) {
    const bool isOneKind = (reward->coinsAmount > 0) != (reward->jokersAmount > 0);
    if (isOneKind) SvcIncentive::Instance().AddAmount(category, -1);
    refreshButton();
    if (!isOneKind) return ShowError();
    ShowReward(*reward);
    SvcIncentive::Refresh();
  };
  SvcNetworkServices::GetRewardedAdsRewards(category, answered, [](const auto& error) {
    Log::Error("Rewarded video error, code: {0}, message: {1}", error->code, error->message);
    ShowError();
  });
}

}  // namespace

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
  ConfigureButton(false, false);
  const Action refresh = Weak(this, [this] { ConfigureButton(); });

  if (SvcIncentive::Instance().GetAmount(category()) <= 0) {
    constexpr auto kKey = "RewardedButtonPopupNoAmount";
    return SvcPopup::Instance().ShowConfirmationMessagePopup(
        kKey, Get("Txt.Popup.Title.Confirmation"),
        Get(LabelKeyConstants::BUTTON_REWARDED_UNAVAILABLE), CloseAtOnce(kKey, refresh));
  }

  const QString type = ToString(category());
  const auto watched = [category = category(), refresh](const RewardedInfo&) {
    HideSpinner();
    ClaimReward(category, refresh);
  };
  SvcSpinner::Instance().showSpinner(kSpinnerKey, /*locked=*/true);
  SvcRewardedAds::Instance().ShowAd(
      Format("{0}_{1}_{2}", TavlinAppRoot::Root()->GetCurrentLevelName(), placement_, type),
      Reward{0, type}, watched, [](const RewardedInfo&) { HideSpinner(); }, HideSpinner);
}

}  // namespace tavlin

#include "moc_rewarded_button_controller.cpp"
