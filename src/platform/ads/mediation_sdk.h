#pragma once

#include <QColor>
#include <QStringList>

#include "engine/core/event.h"
#include "platform/ads/mediation_records.h"

namespace tavlin {

/// The events that every ad format has. Each one names its ad unit first.
struct AdFormatEvents {
  using AdEvent = Event<const QString&, const Mediation::Ad&>;

  AdEvent OnLoaded;
  Event<const QString&, const Mediation::Failure&> OnLoadFailed;
  AdEvent OnClicked;
  AdEvent OnRevenuePaid;
};

/// The interstitials or the rewarded videos of the mediation SDK.
class IFullScreenAds : public AdFormatEvents {
 public:
  virtual ~IFullScreenAds() = default;

  virtual void Load(const QString& ad_unit) = 0;
  virtual bool IsReady(const QString& ad_unit) const = 0;
  virtual void Show(const QString& ad_unit, const QString& placement,
                    const QString& custom_data) = 0;
  virtual void SetExtraParameter(const QString& ad_unit, const QString& name,
                                 const QString& value) = 0;

  AdEvent OnDisplayed;
  Event<const QString&, const Mediation::Failure&, const Mediation::Ad&> OnDisplayFailed;
  /// Rewarded videos only, and before `OnHidden`.
  AdEvent OnRewardReceived;
  AdEvent OnHidden;
};

/// The banners of the mediation SDK. Sizes are in density-independent pixels.
class IBannerAds : public AdFormatEvents {
 public:
  static constexpr float kFullWidth = -1;

  virtual ~IBannerAds() = default;

  /// Starts loading a banner, which stays hidden until `Show`.
  virtual void Create(const QString& ad_unit, Mediation::BannerPosition position) = 0;
  virtual void SetWidth(const QString& ad_unit, float width) = 0;
  virtual void Show(const QString& ad_unit) = 0;
  virtual void Hide(const QString& ad_unit) = 0;
  virtual void SetBackgroundColor(const QString& ad_unit, const QColor& color) = 0;
  virtual void UpdatePosition(const QString& ad_unit, Mediation::BannerPosition position) = 0;
  virtual void StartAutoRefresh(const QString& ad_unit) = 0;
  virtual void StopAutoRefresh(const QString& ad_unit) = 0;
  virtual float AdaptiveHeight(float width) const = 0;
};

/// The ad mediation SDK. Call it on the main thread; its events may come on any thread.
class IMediationSdk {
 public:
  using ConsentDone = std::function<void(const std::optional<QString>& error)>;

  virtual ~IMediationSdk() = default;

  /// `OnInitialized` follows later, once.
  virtual void Start(const QStringList& ad_units) = 0;
  /// Absent until the SDK has started.
  virtual std::optional<Mediation::Configuration> Configuration() const = 0;

  virtual void SetDoNotSell(bool do_not_sell) = 0;
  virtual void SetVerboseLogging(bool verbose) = 0;
  virtual void SetUserId(const QString& user_id) = 0;
  virtual bool IsTablet() const = 0;

  virtual void ShowConsentFlowForExistingUser(ConsentDone done) = 0;
  virtual void ShowCreativeDebugger() = 0;
  virtual void ShowMediationDebugger() = 0;

  virtual IFullScreenAds& Interstitials() = 0;
  virtual IFullScreenAds& RewardedVideos() = 0;
  virtual IBannerAds& Banners() = 0;

  Event<const Mediation::Configuration&> OnInitialized;
  AdFormatEvents::AdEvent OnMRecRevenuePaid;
};

}  // namespace tavlin
