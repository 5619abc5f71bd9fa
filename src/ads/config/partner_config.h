#pragma once

#include <functional>

#include "ads/config/ad_config.h"

/// Hooks by which a build adds other ad partners around the mediation SDK.
namespace tavlin {

/// Takes part in every load, which reaches the SDK only when the hook calls `on_done`.
class ExternalPartnerConfig {
 public:
  using Done = std::function<void()>;

  virtual ~ExternalPartnerConfig() = default;

  virtual void Init(IAdConfig::LogLevelEnum) {}
  virtual void RequestBanner(const QString& /*ad_unit*/, IAdConfig::BannerFormat, Done on_done) {
    on_done();
  }
  virtual void RequestInterstitial(const QString& /*ad_unit*/, Done on_done) { on_done(); }
  virtual void RequestRewardedVideo(const QString& /*ad_unit*/, Done on_done) { on_done(); }
};

/// Runs once the SDK has started.
class PostInitExternalPartnerConfig {
 public:
  virtual ~PostInitExternalPartnerConfig() = default;

  virtual void Init(IAdConfig&, IAdConfig::LogLevelEnum) {}
};

}  // namespace tavlin
