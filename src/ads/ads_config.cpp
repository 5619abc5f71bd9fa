/*
 * Decides from the player's current inventory and statistics whether unrequested ads are allowed.
 */
#include "ads/ads_config.h"

#include "server_client/player_data/svc_player_inventory.h"
#include "server_client/player_data/svc_player_stats.h"

namespace tavlin {

bool AdsConfig::AllowsAdsForPlayer() const {
  const auto& stats = SvcPlayerStats::Instance().Data();
  // The statistics are tested before they are read; the bound is inclusive, so level 3 passes by
  // default.
  return !SvcPlayerInventory::Instance().StopAds() && stats && stats->level >= MinEloLevel;
}

}  // namespace tavlin
