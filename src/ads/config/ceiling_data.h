#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

#include "ads/contracts/ad_records.h"

namespace tavlin {

struct CeilingDataSettings {
  int AccHistoryCount = 50;
  /// The first display count at which a ceiling is set.
  quint64 AccApplyCount = 10;
  quint64 NoCeilingEvery = 50;
  double Margin = 1.4;
  /// The lowest ceiling, for a thousand impressions.
  double Min = 10;
  bool HasValue = true;
};

inline constexpr CeilingDataSettings DefaultCeilingDataSettings;

/// What the recent impressions of one ad unit have paid, and the price ceiling that follows.
struct CeilingData {
  using AdTypeEnum = tavlin::AdType;

  /// A ceiling so high that it is none.
  static constexpr auto ResetValue = "100000";

  bool operator==(const CeilingData&) const = default;

  void AddImpression(double revenue, const CeilingDataSettings& settings);
  /// The text for the SDK; absent while no ceiling applies. Throws for an unknown type.
  std::optional<QString> Ceiling(const CeilingDataSettings& settings) const;
  QString ToString() const;

  AdTypeEnum AdType = AdTypeEnum::Banner;
  /// US dollars for one impression, oldest first.
  std::vector<double> BidHistory;
  quint64 DisplayCount = 0;
};

/// By ad unit.
using CeilingDataMap = std::map<QString, CeilingData>;

}  // namespace tavlin
