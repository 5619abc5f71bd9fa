#pragma once

#include <QColor>

#include "ads/config/device_capability.h"
#include "platform/ads/mediation_records.h"

namespace tavlin {

/// The adapter's way to the mediation SDK. An operation without an ad unit takes the configured
/// one of its format.
class IAdConfig {
 public:
  enum class LogLevelEnum { NONE, DEBUG };
  enum class BannerFormat { Format320X50, Format728X90, None };

  struct Ids {
    QString user_id;
    QString ad_id;
  };

  virtual ~IAdConfig() = default;

  /// Empty when there is no such unit.
  virtual QString BannerAdUnit() const = 0;
  virtual QString InterstitialAdUnit() const = 0;
  virtual QString RewardedAdUnit() const = 0;

  /// Absent until the SDK has started.
  virtual std::optional<bool> IsConsentFormApplicable() const = 0;
  virtual DeviceCapability::Category DeviceCategoryTarget() const = 0;

  /// Starts the SDK with the ad units that such a device may use.
  virtual void InitializeAds(DeviceCapability::Category device_category) = 0;
  virtual void UpdateConsent() = 0;
  virtual void ShowCreativeReport() = 0;
  virtual void ShowSdkReport() = 0;
  /// The SDK gets only digests of the ids.
  virtual void SetIds(const Ids& ids) = 0;

  virtual void LoadInterstitial() = 0;
  virtual void LoadBanner(Mediation::BannerPosition position, BannerFormat override_size) = 0;
  virtual void LoadRewarded() = 0;

  virtual void ShowInterstitial(const QString& ad_unit, const QString& placement,
                                const QString& hash) = 0;
  virtual bool IsInterstitialReady(const QString& ad_unit) const = 0;
  virtual void ShowRewarded(const QString& ad_unit, const QString& placement,
                            const QString& hash) = 0;
  virtual bool IsRewardedReady(const QString& ad_unit) const = 0;

  virtual void ShowBanner(const QString& ad_unit) = 0;
  virtual void HideBanner(const QString& ad_unit) = 0;
  virtual void SetBannerBackgroundColor(const QString& ad_unit, const QColor& color) = 0;
  virtual void UpdateBannerPosition(const QString& ad_unit, Mediation::BannerPosition position) = 0;
  virtual void StartBannerAutoRefresh(const QString& ad_unit) = 0;
  virtual void StopBannerAutoRefresh(const QString& ad_unit) = 0;

  static QString GenerateHash();
  /// These two return the hash that they generate for the show.
  QString ShowInterstitial(const QString& placement);
  QString ShowRewarded(const QString& placement);

  bool IsInterstitialReady() const { return IsInterstitialReady(InterstitialAdUnit()); }
  bool IsRewardedReady() const { return IsRewardedReady(RewardedAdUnit()); }
  void ShowBanner() { ShowBanner(BannerAdUnit()); }
  void HideBanner() { HideBanner(BannerAdUnit()); }
  void SetBannerBackgroundColor(const QColor& color) {
    SetBannerBackgroundColor(BannerAdUnit(), color);
  }
  void UpdateBannerPosition(Mediation::BannerPosition position) {
    UpdateBannerPosition(BannerAdUnit(), position);
  }
  void StartBannerAutoRefresh() { StartBannerAutoRefresh(BannerAdUnit()); }
  void StopBannerAutoRefresh() { StopBannerAutoRefresh(BannerAdUnit()); }
};

}  // namespace tavlin
