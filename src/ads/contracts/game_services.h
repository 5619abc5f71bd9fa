#pragma once

#include "ads/contracts/banner_layout.h"
#include "ads/contracts/show_records.h"

/// What the game's ad policy calls. The outcomes come on the streams of `result_streams.h`.
namespace tavlin {

class IRewardedService {
 public:
  virtual ~IRewardedService() = default;

  virtual void Show(const QString& placement, const Reward& reward) = 0;
  virtual void Enable(bool enabled) = 0;
};

class IInterstitialService {
 public:
  virtual ~IInterstitialService() = default;

  virtual void Enable(bool enabled) = 0;
  /// Returns the impression id of this show.
  virtual QString Show(const QString& placement) = 0;
  virtual bool IsAdReadyToShow() const = 0;
};

class IBannerService {
 public:
  virtual ~IBannerService() = default;

  virtual void Enable(bool enabled) = 0;
  virtual void Show(Ad::Position position, const std::optional<QColor>& background_color) = 0;
  virtual void DefineSize(Ad::Size size) = 0;
  virtual void Hide() = 0;
  virtual void HideImmediate() = 0;
  virtual void SetAutoRefreshEnabled(bool enabled) = 0;
};

}  // namespace tavlin
