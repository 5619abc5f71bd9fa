#pragma once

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

}  // namespace tavlin
