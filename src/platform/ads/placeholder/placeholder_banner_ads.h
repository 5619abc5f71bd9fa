#pragma once

#include "engine/core/routine.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/ads/placeholder/placeholder_network.h"

namespace tavlin {

/// Stands in for the banner, of which the game has one. It is on screen while it is both loaded
/// and asked for, and is refreshed while it is asked for.
class PlaceholderBannerAds final : public IBannerAds {
 public:
  static constexpr int kHeight = 50;
  static constexpr double kRefreshSeconds = 30;

  explicit PlaceholderBannerAds(PlaceholderNetwork& network) : network_(network) {}

  void Create(const QString& ad_unit, Mediation::BannerPosition position) override;
  void SetWidth(const QString& ad_unit, float width) override;
  void Show(const QString& ad_unit) override { SetWanted(ad_unit, true); }
  void Hide(const QString& ad_unit) override { SetWanted(ad_unit, false); }
  void SetBackgroundColor(const QString& ad_unit, const QColor& color) override;
  void UpdatePosition(const QString& ad_unit, Mediation::BannerPosition position) override;
  void StartAutoRefresh(const QString&) override { auto_refresh_ = true; }
  void StopAutoRefresh(const QString&) override { auto_refresh_ = false; }
  float AdaptiveHeight(float /*width*/) const override { return kHeight; }

 private:
  bool Exists(const QString& ad_unit) const { return view_ && ad_unit == ad_unit_; }
  void SetWanted(const QString& ad_unit, bool wanted);
  Routine KeepFresh();
  void Load();
  void Present();

  PlaceholderNetwork& network_;
  WeakRef<SceneObject> view_;
  QString ad_unit_;
  std::optional<Mediation::Ad> ad_;
  bool paid_ = false;
  bool wanted_ = false;
  bool auto_refresh_ = true;
};

}  // namespace tavlin
