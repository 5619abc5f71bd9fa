#pragma once

#include <QObject>

#include <mutex>

#include "ads/config/ceiling_data_serialization.h"
#include "platform/ads/mediation_sdk.h"

namespace tavlin {

/// Learns what the interstitials and rewarded videos of each ad unit pay, and sets a price ceiling
/// on the unit to match. The histories and their file are handled on a worker.
class CeilingDataOptimizationDelegate : public QObject {
 public:
  static constexpr auto AdCeilingKey = "mCv4b";
  /// In microseconds.
  static constexpr qint64 SaveEveryDelay = 20'000'000;

  explicit CeilingDataOptimizationDelegate(IMediationSdk& sdk) : sdk_(sdk) {}
  ~CeilingDataOptimizationDelegate() override;

  /// Starts listening to the SDK. The file is read once the SDK has started.
  void InitializeAds();

 private:
  void Load();
  void CountImpression(AdType type, const QString& ad_unit, double revenue);
  void SetCeiling(const QString& ad_unit, const CeilingData& data);
  void SaveWhenDue();

  IMediationSdk& sdk_;
  const CeilingDataSettings settings_ = DefaultCeilingDataSettings;
  std::optional<CeilingDataSerialization> serialization_;

  /// Held for a whole save, and taken before `cache_mutex_`.
  std::mutex last_time_saved_mutex_;
  qint64 last_time_saved_ = std::numeric_limits<qint64>::max();

  std::mutex cache_mutex_;
  /// Absent until the file has been read.
  std::optional<CeilingDataMap> cache_;
};

}  // namespace tavlin
