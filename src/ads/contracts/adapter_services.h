#pragma once

#include "ads/contracts/banner_layout.h"
#include "engine/streams/stream.h"

/// What a mediation adapter does for the controllers. Its events are in `adapter_streams.h`.
namespace tavlin {

class IAdRewardedService {
 public:
  virtual ~IAdRewardedService() = default;

  virtual void Fetch() = 0;
  virtual bool IsReady() const = 0;
  virtual void Show(const QString& placement, const QString& hash) = 0;
};

class IAdInterstitialService {
 public:
  virtual ~IAdInterstitialService() = default;

  virtual void Show(const QString& placement, const QString& hash) = 0;
  /// Allows or stops the loading of interstitials.
  virtual void Enabled(bool enabled) = 0;
  virtual bool IsAdReadyToShow() const = 0;
};

class IAdBannerService {
 public:
  virtual ~IAdBannerService() = default;

  virtual Ad::Size Size() const = 0;
  virtual void SetSize(Ad::Size size) = 0;
  virtual void Show(Ad::Position position, const std::optional<QColor>& background_color) = 0;
  virtual void Hide() = 0;
  virtual void HideImmediate() = 0;
  virtual void SetAutoRefreshEnabled(bool enabled) = 0;
};

using IAdInitializedStream = Stream<Unit>;

class IAdInitializationService {
 public:
  using IUserIdStream = Stream<QString>;

  virtual ~IAdInitializationService() = default;

  virtual void InitializeAds(bool force_limited_device) = 0;
  virtual void ShowCreativeReport() = 0;
  virtual void ShowSdkReport() = 0;
  virtual void UpdateConsent() = 0;
  /// Absent until the SDK has started.
  virtual std::optional<bool> CanUpdateConsent() const = 0;
  virtual void SetUserId(const QString& user_id) = 0;
  virtual void SetAdId(const QString& ad_id) = 0;
  virtual QString GetUserId() const = 0;

  /// The current user id at once, then every change.
  virtual IUserIdStream UserIdStream() const = 0;
  /// Ticks once the SDK has started, for late subscribers too.
  virtual IAdInitializedStream InitializedStream() const = 0;
};

}  // namespace tavlin
