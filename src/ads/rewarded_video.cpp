/*
 * Plays a rewarded video, claims its reward from the server and tells the player the result.
 * `Play` leads through a watched ad to `Claim`, and the answer goes to `OnAnswer`. If the server
 * may have acted although the call failed, the player is told to wait, and the handler set by
 * `TellNewsOfVideoRewards` reports the outcome later. Both routes accept a reward only if it holds
 * either coins or jokers, not both.
 */
#include "ads/rewarded_video.h"

#include "ads/svc_incentive.h"
#include "ads/svc_rewarded_ads.h"
#include "foundation/localization/locale_utils.h"
#include "protocol/dto/error.h"
#include "protocol/dto/rewards.h"
#include "server_client/network/cc.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/act_news.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using LocaleUtils::Get;

constexpr auto kTitle = "Txt.Popup.Shop.VideoRewarded.Title";
/// Of a reward whose answer had been awaited.
constexpr auto kNewsPopupKey = "RewardNews";

// The popup closes first, so `then` can open another one in its place.
Action CloseAtOnce(const QString& key, Action then = {}) {
  return [key, then = std::move(then)] {
    SvcPopup::Instance().ClosePopupImmediatly(key);
    Invoke(then);
  };
}

void HideSpinner() {
  SvcSpinner::Instance().hideSpinner(RewardedVideo::kSpinnerKey, /*unlock=*/true,
                                     /*immediate=*/true);
}

void ShowError(const QString& key) {
  SvcPopup::Instance().ShowErrorMessagePopup(
      key, Get(kTitle), Get(LabelKeyConstants::ADS_VIDEO_ERROR), CloseAtOnce(key));
}

// Expects exactly one positive amount, which the callers check; anything without coins would read
// as jokers.
QString RewardText(const dto::RewardAdsResponseDto& reward) {
  return reward.coinsAmount > 0
             ? Get("Txt.Popup.Shop.VideoRewarded.ContentCoins", reward.coinsAmount)
             : Get("Txt.Popup.Shop.VideoRewarded.ContentJokers", reward.jokersAmount);
}

void OnAnswer(const RewardedVideo& video, const dto::RewardAdsResponseDto& reward) {
  const bool coins = reward.coinsAmount > 0;
  // True when both kinds or neither are present. 50 coins and 0 jokers pass; 0 and 0, or 50 and 2,
  // show the error and count nothing.
  if (coins == (reward.jokersAmount > 0)) {
    Invoke(video.onAnswered);
    return ShowError(video.errorPopupKey);
  }

  const auto gift = coins ? RewardAdsCategory::GIFT_COINS : RewardAdsCategory::GIFT_JOKERS;
  // Takes one off the amount of the gift kind that was received, or of the video's own category if
  // it does not count as a gift.
  SvcIncentive::Instance().AddAmount(video.countsAsGift ? gift : video.category, -1);
  Invoke(video.onAnswered);
  SvcPopup::Instance().ShowConfirmationMessagePopup(
      video.successPopupKey, Get(kTitle), RewardText(reward), CloseAtOnce(video.successPopupKey));
  SvcPlayerInventory::Refresh();
  SvcIncentive::Refresh();
}

void Claim(const RewardedVideo& video) {
  SvcNetworkServices::GetRewardedAdsRewards(
      video.category, [video](const auto& reward) { OnAnswer(video, *reward); },
      [key = video.errorPopupKey](const auto& error) {
        Log::Error("Rewarded video error, code: {0}, message: {1}", error->code, error->message);
        // The server may have paid for it all the same.
        SvcPlayerInventory::Refresh();
        // An error popup would be wrong while the reward may still arrive.
        if (ErrorCodes::MayHaveActed(error->code)) return ShowRewardAwaited();
        ShowError(key);
      });
}

}  // namespace

void ShowRewardAwaited(Action onOk) {
  ShowAwaited("Txt.Popup.Shop.VideoRewarded.ContentAwaited", std::move(onOk), kTitle);
}

void TellNewsOfVideoRewards() {
  SvcNetwork::Instance().TellNewsOf<dto::RewardAdsResponseDto>(
      CC::REWARDED_ADS_GIVE, [](const ActNews& news, const dto::RewardAdsResponseDto* reward) {
        SvcPlayerInventory::Refresh();
        SvcIncentive::Refresh();
        // The waiting popup goes before any outcome is shown, including a failure.
        CloseAwaited();
        if (news.given_up) return ShowActNews(news, {}, {});
        // The null check must come first, as the news may bring no reward record.
        if (!reward || (reward->coinsAmount > 0) == (reward->jokersAmount > 0)) {
          return ShowError(kNewsPopupKey);
        }
        // Once read, the news lets the screen that waited for the reward go on with it.
        const QString category = news.parameters.Text(CC::REWARD_CATEGORY_PARAMETER_KEY);
        // Copied because `given` runs when the popup closes, after this handler has returned.
        const int jokers = reward->jokersAmount;
        const auto given = [category, jokers] {
          for (const auto watched :
               {RewardAdsCategory::GIFT_COINS, RewardAdsCategory::GIFT_JOKERS,
                RewardAdsCategory::WRONG_WORD_JOKERS, RewardAdsCategory::HELP_COINS_OR_JOKERS}) {
            // The category travels as text, so it is compared with the name of each candidate; if
            // none matches, nobody is told. A reward in coins reports 0 jokers.
            if (ToString(watched) == category) VideoRewardNews::Instance().OnGiven(watched, jokers);
          }
        };
        SvcPopup::Instance().ShowConfirmationMessagePopup(
            kNewsPopupKey, Get(kTitle), RewardText(*reward), CloseAtOnce(kNewsPopupKey, given));
      });
}

void RewardedVideo::Play() const {
  // Copies the whole video, since the ad may end after this object is gone.
  const auto watched = [video = *this](const RewardedInfo&) {
    HideSpinner();
    Claim(video);
  };
  const auto unavailable = [then = onUnavailable] {
    HideSpinner();
    Invoke(then);
  };
  // Shown before the ad is requested, so that a callback which came at once would still find it to
  // hide. Each callback below hides it, but only `watched` claims a reward.
  SvcSpinner::Instance().showSpinner(kSpinnerKey, /*locked=*/true);
  SvcRewardedAds::Instance().ShowAd(
      Format("{0}_{1}_{2}", TavlinAppRoot::Root()->GetCurrentLevelName(), placement, category),
      {.Type = ToString(category)}, watched, [](const RewardedInfo&) { HideSpinner(); },
      unavailable);
}

}  // namespace tavlin
