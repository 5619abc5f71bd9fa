// The banner.
#include "ads/config/app_lovin_config.h"
#include "ads/contracts/ad_exception.h"

namespace tavlin {

void AppLovinConfig::LoadBanner(Mediation::BannerPosition position, BannerFormat override_size) {
  if (IsNoBanner() || IsExcluded() || BannerAdUnit().isEmpty()) return;
  // The hook decides when the banner is created, and a hook that never calls back leaves it
  // uncreated. Position and size are captured by value because the callback may run after this
  // method has returned.
  settings_.externalPartnerConfig->RequestBanner(
      BannerAdUnit(), override_size,
      Weak(this, [=, this] { CreateBanner(position, override_size); }));
}

// Runs as the hook's callback. The banner is created before its width is set, and None leaves the
// width untouched. A format without a case here throws, by which time the banner exists.
void AppLovinConfig::CreateBanner(Mediation::BannerPosition position, BannerFormat override_size) {
  sdk_.Banners().Create(BannerAdUnit(), position);
  switch (override_size) {
    case BannerFormat::Format320X50:
      return sdk_.Banners().SetWidth(BannerAdUnit(), 320);
    case BannerFormat::Format728X90:
      // Wider than the ad itself, on purpose.
      return sdk_.Banners().SetWidth(BannerAdUnit(), 768);
    case BannerFormat::None:
      return;
  }
  throw AdException::OutOfRange("overrideSize", override_size);
}

// This and the banner calls below act on the unit the caller names, not on the configured one, and
// record nothing in states_.
void AppLovinConfig::ShowBanner(const QString& ad_unit) { sdk_.Banners().Show(ad_unit); }

void AppLovinConfig::HideBanner(const QString& ad_unit) { sdk_.Banners().Hide(ad_unit); }

void AppLovinConfig::SetBannerBackgroundColor(const QString& ad_unit, const QColor& color) {
  sdk_.Banners().SetBackgroundColor(ad_unit, color);
}

void AppLovinConfig::UpdateBannerPosition(const QString& ad_unit,
                                          Mediation::BannerPosition position) {
  sdk_.Banners().UpdatePosition(ad_unit, position);
}

void AppLovinConfig::StartBannerAutoRefresh(const QString& ad_unit) {
  sdk_.Banners().StartAutoRefresh(ad_unit);
}

void AppLovinConfig::StopBannerAutoRefresh(const QString& ad_unit) {
  sdk_.Banners().StopAutoRefresh(ad_unit);
}

}  // namespace tavlin
