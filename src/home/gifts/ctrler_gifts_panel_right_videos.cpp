// The gifts panel's rewarded videos, from the click to the reward.

#include "ads/svc_incentive.h"
#include "ads/svc_rewarded_ads.h"
#include "analytics/tavlin_events.h"
#include "foundation/localization/locale_utils.h"
#include "home/gifts/ctrler_gifts_panel_right.h"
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

constexpr auto kTitle = "Txt.Popup.Shop.VideoRewarded.Title";

// Counterpart of the locked spinner in OnVideoClicked(). Each of the three outcomes handed to
// ShowAd() must come through here, or the screen would stay locked.
void HideSpinner() {
  SvcSpinner::Instance().hideSpinner(CtrlerGiftsPanelRight::RewardVideoSpinner, /*unlock=*/true,
                                     /*immediate=*/true);
}

void ShowUnavailable() {
  constexpr auto kKey = "NoVideoAds";
  HideSpinner();
  SvcPopup::Instance().ShowConfirmationMessagePopup(
      kKey, LocaleUtils::Get(LabelKeyConstants::POPUP_TITLE_INFO),
      LocaleUtils::Get(LabelKeyConstants::ADS_VIDEO_UNAVAILBLE),
      [] { SvcPopup::Instance().ClosePopupImmediatly(kKey); });
}

// The kind completes the label key: "Coins" gives "Txt.Popup.Shop.VideoRewarded.ContentCoins", and
// the amount is passed along for the text.
void ShowReward(const QString& kind, int amount) {
  constexpr auto kKey = "RewardAdVideo";
  SvcPopup::Instance().ShowConfirmationMessagePopup(
      kKey, LocaleUtils::Get(kTitle),
      LocaleUtils::Get("Txt.Popup.Shop.VideoRewarded.Content" + kind, amount), [] {
        SvcPopup::Instance().ClosePopupImmediatly(kKey);
        // The inventory is fetched again when the player closes the message, not when the reward
        // arrives.
        SvcPlayerInventory::Refresh();
      });
}

void ShowRewardError() {
  constexpr auto kKey = "RewardAdVideoError";
  SvcPopup::Instance().ShowErrorMessagePopup(
      kKey, LocaleUtils::Get(kTitle), LocaleUtils::Get(LabelKeyConstants::ADS_VIDEO_ERROR),
      [] { SvcPopup::Instance().ClosePopupImmediatly(kKey); });
}

}  // namespace

void CtrlerGiftsPanelRight::OnVideoClicked(RewardAdsCategory category) {
  TavlinEvents::GiftsAskVideo(category);
  SvcSpinner::Instance().showSpinner(RewardVideoSpinner, /*locked=*/true);
  // The spinner must go even when the panel has.
  const auto onShown = [ask = Weak(this, &CtrlerGiftsPanelRight::AskVideoReward),
                        category](const RewardedInfo&) {
    HideSpinner();
    ask(category);
  };
  // The first callback goes on to ask for the reward, the second only removes the spinner, and
  // ShowUnavailable() also tells the player. For a level named "Home" the placement begins with
  // "Home_Gift_".
  SvcRewardedAds::Instance().ShowAd(
      Format("{0}_Gift_{1}", TavlinAppRoot::Root()->GetCurrentLevelName(), category),
      {.Type = ToString(category)}, onShown, [](const RewardedInfo&) { HideSpinner(); },
      ShowUnavailable);
}

void CtrlerGiftsPanelRight::AskVideoReward(RewardAdsCategory category) {
  // Only the success handler touches the panel, so only it is bound weakly. The error handler uses
  // nothing of the panel and can still show its popup after the panel has gone.
  SvcNetworkServices::GetRewardedAdsRewards(
      category, Weak(this, [this](const auto& reply) { OnVideoReward(*reply); }),
      [](const auto& error) {
        Log::Error("Rewarded video error, code: {0}, message: {1}", error->code, error->message);
        ShowRewardError();
      });
}

void CtrlerGiftsPanelRight::OnVideoReward(const dto::RewardAdsResponseDto& reward) {
  const bool coins = reward.coinsAmount > 0;
  // Exactly one of the two amounts must be positive. 50 coins and 0 jokers compare true with false
  // and pass; 0 and 0, or 50 and 1, compare equal and end as an error.
  if (coins == (reward.jokersAmount > 0)) {
    GiftListUpdated();
    return ShowRewardError();
  }
  // One video is taken off the local count at once, under the category that the reply paid out,
  // not the one clicked. It comes before GiftListUpdated() so that the list can already reflect
  // it; the refresh at the end then asks for the real count.
  SvcIncentive::Instance().AddAmount(
      coins ? RewardAdsCategory::GIFT_COINS : RewardAdsCategory::GIFT_JOKERS, -1);
  GiftListUpdated();
  ShowReward(coins ? "Coins" : "Jokers", coins ? reward.coinsAmount : reward.jokersAmount);
  SvcIncentive::Refresh();
}

}  // namespace tavlin
