/*
 * Keeps a sliding window of what an ad unit's impressions paid and derives a price ceiling from
 * its best value.
 */
#include "ads/config/ceiling_data.h"

#include <algorithm>

#include "ads/contracts/ad_exception.h"

namespace tavlin {

void CeilingData::AddImpression(double revenue, const CeilingDataSettings& settings) {
  BidHistory.push_back(revenue);
  const auto excess = std::ssize(BidHistory) - settings.AccHistoryCount;
  // Drops the oldest revenues: with a limit of 50, the 51st pushes out the first. DisplayCount
  // keeps growing.
  if (excess > 0) BidHistory.erase(BidHistory.begin(), BidHistory.begin() + excess);
  ++DisplayCount;
}

std::optional<QString> CeilingData::Ceiling(const CeilingDataSettings& settings) const {
  if (!settings.HasValue || AdType == AdTypeEnum::Banner || AdType == AdTypeEnum::MRec) return {};
  if (AdType != AdTypeEnum::Interstitial && AdType != AdTypeEnum::Rewarded) {
    throw AdException::OutOfRange("AdType", AdType);
  }
  if (DisplayCount < settings.AccApplyCount) return {};
  // With the defaults, counts 0 to 9 give no ceiling, 10 to 49 a computed one, 50 the reset value
  // and 51 a computed one again.
  if (DisplayCount % settings.NoCeilingEvery == 0) return ResetValue;

  double best = 0;
  for (const double revenue : BidHistory) best = std::max(best, revenue);
  // Revenue is for one impression and the ceiling for a thousand: a best of 0.02 gives 0.02 * 1.4
  // * 1000 = 28, while 0.005 gives 7 and is raised to 10.
  return QString::number(std::max(best * settings.Margin * 1000, settings.Min), 'g', 15);
}

QString CeilingData::ToString() const {
  const QStringList type_names{"Banner", "Interstitial", "Rewarded", "MRec"};
  QStringList bids;
  for (const double revenue : BidHistory) bids << ToText(revenue);
  return TextForm({{"AdType", type_names.value(static_cast<int>(AdType), ToText(AdType))},
                   {"BidHistory", Format("[{0}]", bids.join(' '))},
                   {"DisplayCount", DisplayCount}});
}

}  // namespace tavlin
