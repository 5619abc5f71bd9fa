#pragma once

#include <chrono>

namespace tavlin {

/// The game's rules for the ads that a player has not asked for: banners and interstitials.
struct AdsConfig {
  /// Whether the player may get them: no ad-free time, and the level reached. False until the
  /// inventory and the statistics have loaded.
  bool AllowsAdsForPlayer() const;

  int MinEloLevel = 3;
  /// The least time between two interstitials.
  std::chrono::seconds InterstitialCooldown{105};
};

}  // namespace tavlin
