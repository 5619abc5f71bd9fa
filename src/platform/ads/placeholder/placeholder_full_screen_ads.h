#pragma once

#include <QHash>
#include <QMap>

#include "engine/core/routine.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/ads/placeholder/placeholder_network.h"

namespace tavlin {

/// Stands in for interstitials, which stay until they are closed, or for rewarded videos, which
/// end by themselves and reward only those who let them.
class PlaceholderFullScreenAds final : public IFullScreenAds {
 public:
  enum class Kind { kInterstitial, kRewardedVideo };

  static constexpr double kVideoSeconds = 5;

  PlaceholderFullScreenAds(PlaceholderNetwork& network, Kind kind)
      : network_(network), kind_(kind) {}

  void Load(const QString& ad_unit) override;
  bool IsReady(const QString& ad_unit) const override { return loaded_.contains(ad_unit); }
  void Show(const QString& ad_unit, const QString& placement, const QString& custom_data) override;
  void SetExtraParameter(const QString& ad_unit, const QString& name,
                         const QString& value) override;

  /// What the debugger says about the unit, if anything.
  QStringList Describe(const QString& ad_unit) const;

 private:
  std::optional<Mediation::Failure> Obstacle(const QString& ad_unit) const;
  void Raise(const AdEvent& event, const Mediation::Ad& ad);
  Routine PlayVideo(SceneObject* panel, Mediation::Ad ad);
  void Close(const Mediation::Ad& ad);

  PlaceholderNetwork& network_;
  Kind kind_;
  QHash<QString, Mediation::Ad> loaded_;
  QHash<QString, QMap<QString, QString>> extra_parameters_;
};

}  // namespace tavlin
