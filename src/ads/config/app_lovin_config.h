#pragma once

#include <QHash>

#include "ads/config/ad_unit_state.h"
#include "ads/config/ceiling_data_optimization_delegate.h"
#include "ads/config/partner_config.h"

namespace tavlin {

/// The one place that sets up the mediation SDK and asks it for ads. It keeps the state of each
/// full-screen ad unit and owns the revenue-ceiling optimisation.
class AppLovinConfig final : public QObject, public IAdConfig {
 public:
  /// An empty id means that there is no such unit.
  struct AdUnitConfig {
    QString BannerAdUnit;
    QString InterstitialAdUnit;
    QString RewardedAdUnit;
  };

  /// What a build chooses.
  struct Settings {
    AdUnitConfig Ios;
    AdUnitConfig Android;
    bool DoNotSell = true;
    LogLevelEnum LogLevel = LogLevelEnum::NONE;
    std::shared_ptr<ExternalPartnerConfig> externalPartnerConfig;
    std::vector<std::shared_ptr<PostInitExternalPartnerConfig>> PostInitExternalPartnerConfigs;
  };

  static constexpr auto CustomDataSeparator = "_-_";
  /// In microseconds: how long an open consent form keeps a second one from opening.
  static constexpr qint64 UpdateConsentTimeout = 10'000'000;

  AppLovinConfig(IMediationSdk& sdk, Settings settings);

  const AdUnitConfig& ActualConfig() const { return settings_.Android; }
  bool IsNoBanner() const { return category_ == DeviceCapability::Category::NoBanner; }
  bool IsExcluded() const { return category_ == DeviceCapability::Category::Excluded; }

  AdUnitState GetAdUnitState(const QString& ad_unit) const;
  AdUnitState GetInterstitialState() const { return GetAdUnitState(InterstitialAdUnit()); }
  AdUnitState GetRewardedState() const { return GetAdUnitState(RewardedAdUnit()); }

  QString BannerAdUnit() const override { return ActualConfig().BannerAdUnit; }
  QString InterstitialAdUnit() const override { return ActualConfig().InterstitialAdUnit; }
  QString RewardedAdUnit() const override { return ActualConfig().RewardedAdUnit; }
  std::optional<bool> IsConsentFormApplicable() const override;
  DeviceCapability::Category DeviceCategoryTarget() const override { return category_; }

  void InitializeAds(DeviceCapability::Category device_category) override;
  void UpdateConsent() override;
  void ShowCreativeReport() override { sdk_.ShowCreativeDebugger(); }
  void ShowSdkReport() override { sdk_.ShowMediationDebugger(); }
  void SetIds(const Ids& ids) override;

  void LoadInterstitial() override;
  void LoadBanner(Mediation::BannerPosition position, BannerFormat override_size) override;
  void LoadRewarded() override;

  void ShowInterstitial(const QString& ad_unit, const QString& placement,
                        const QString& hash) override;
  bool IsInterstitialReady(const QString& ad_unit) const override;
  void ShowRewarded(const QString& ad_unit, const QString& placement, const QString& hash) override;
  bool IsRewardedReady(const QString& ad_unit) const override;

  void ShowBanner(const QString& ad_unit) override;
  void HideBanner(const QString& ad_unit) override;
  void SetBannerBackgroundColor(const QString& ad_unit, const QColor& color) override;
  void UpdateBannerPosition(const QString& ad_unit, Mediation::BannerPosition position) override;
  void StartBannerAutoRefresh(const QString& ad_unit) override;
  void StopBannerAutoRefresh(const QString& ad_unit) override;

 private:
  void InitializedCallback();
  QStringList PrepareAdUnits();
  void TrackStates(IFullScreenAds& ads);
  void SetState(const QString& ad_unit, AdUnitState state);
  void MarkShown(const QString& ad_unit);
  /// Whether the unit may be loaded; if so it counts as loading from now on.
  bool BeginLoad(const QString& ad_unit);
  void CreateBanner(Mediation::BannerPosition position, BannerFormat override_size);

  IMediationSdk& sdk_;
  Settings settings_;
  DeviceCapability::Category category_ = DeviceCapability::Category::NoBanner;
  CeilingDataOptimizationDelegate ceiling_optimization_;
  std::optional<qint64> update_consent_last_request_;

  mutable std::mutex states_mutex_;
  QHash<QString, AdUnitState> states_;
};

}  // namespace tavlin
