#pragma once

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "server_client/operations/reward_ads_category.h"
#include "shell/popups/action.h"

namespace tavlin {

/// A video for a reward, from the spinner that waits for the ad to the popup that tells what the
/// server granted. It goes on when its screen has gone: tie the actions to that with `Weak`.
struct RewardedVideo {
  static constexpr auto kSpinnerKey = "RewardVideoSpinner";

  void Play() const;

  RewardAdsCategory category;
  /// The middle of the ad's placement, between the level and the category.
  QString placement;
  QString successPopupKey;
  QString errorPopupKey;
  /// Whether the video counts against the gift category of what was granted, not `category`.
  bool countsAsGift = false;
  /// The server has answered, and the number of videos left is up to date.
  Action onAnswered{};
  Action onUnavailable{};
};

/// The claim of a reward got no answer yet: the player hears that it is awaited and will be told.
void ShowRewardAwaited(Action onOk = {});
/// Tells the player what became of a reward whose answer had been awaited, wherever they are.
void TellNewsOfVideoRewards();

/// Where a screen that waited for a reward hears that it was handed over after all.
struct VideoRewardNews : QObject {
  static VideoRewardNews& Instance() { return Global<VideoRewardNews>(); }

  /// With the category that the video was watched for, and the jokers handed over.
  Event<RewardAdsCategory, int> OnGiven;
};

}  // namespace tavlin
