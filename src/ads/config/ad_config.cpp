/*
 * Shows an ad of the configured unit under a freshly generated hash.
 */
#include "ads/config/ad_config.h"

#include "ads/contracts/show_records.h"

namespace tavlin {

QString IAdConfig::GenerateHash() { return NewImpressionId(); }

QString IAdConfig::ShowInterstitial(const QString& placement) {
  // Made before the show, so that the caller and the SDK share one hash. It is returned even if no
  // ad appears, as the call reports no result.
  QString hash = GenerateHash();
  ShowInterstitial(InterstitialAdUnit(), placement, hash);
  return hash;
}

QString IAdConfig::ShowRewarded(const QString& placement) {
  QString hash = GenerateHash();
  ShowRewarded(RewardedAdUnit(), placement, hash);
  return hash;
}

}  // namespace tavlin
