#pragma once

#include "engine/core/event.h"
#include "engine/core/global.h"

namespace tavlin {

struct AdBannerInfo;

/// Decides whether the banner is at the bottom of the screen, and tells the screens of its height.
class SvcBanner : public QObject {
 public:
  static SvcBanner& Instance() { return Global<SvcBanner>(); }

  void Init();

  /// The remote switch is on and the player may get ads.
  bool IsBannerEnabled() const;
  /// Does nothing when the banner is asked for already, or is not enabled.
  void ShowBanner();
  void HideBanner();
  /// Shows the banner when it is enabled, and hides it otherwise.
  void CheckBanner();

  /// In screen pixels; 0 while the banner is hidden or has not loaded. For those who missed
  /// `OnBannerShown`.
  int DisplayedHeight() const { return is_banner_displayed_ ? loaded_height_ : 0; }

  /// A banner has loaded, with its height in screen pixels.
  Event<int> OnBannerShown;
  Event<> OnBannerHide;
  /// The banner is about to be asked for.
  Event<> OnAskBannerShow;

 private:
  void OnPlayerInventory();
  void OnAdBannerShown(const AdBannerInfo& info);

  bool is_banner_displayed_ = false;
  int loaded_height_ = 0;
};

}  // namespace tavlin
