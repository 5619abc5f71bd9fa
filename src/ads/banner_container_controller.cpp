/*
 * Follows the banner's events and gives its height to the container and to the rectangles above
 * it, or takes it back when the banner hides.
 */
#include "ads/banner_container_controller.h"

#include <QQmlProperty>

#include "ads/svc_banner.h"
#include "platform/ads/screen_density.h"

namespace tavlin {

TAVLIN_QML_TYPE(BannerContainerController)

void BannerContainerController::Start() {
  SvcBanner& banner = SvcBanner::Instance();
  banner.OnBannerShown.Add(this, &BannerContainerController::OnBannerShown);
  // Hiding leaves the remembered margin alone, so the next request can restore it; before any
  // banner it is 0.
  banner.OnBannerHide.Add(this, [this] { ApplyMargin(0); });
  // The room is back before the banner is.
  banner.OnAskBannerShow.Add(this, [this] { ApplyMargin(last_bottom_margin_); });
  // A banner already on display sent its event before this subscription, so its height is fetched
  // here; 0 means none.
  if (const int height = banner.DisplayedHeight()) OnBannerShown(height);
}

void BannerContainerController::OnBannerShown(int height_in_pixels) {
  last_bottom_margin_ = PixelsToCanvasUnits(height_in_pixels);
  ApplyMargin(last_bottom_margin_);
}

void BannerContainerController::ApplyMargin(double margin) {
  for (SceneObject* rectangle : std::as_const(rectangles_)) {
    QQmlProperty::write(rectangle, "anchors.bottomMargin", margin);
  }
  object()->setHeight(margin);
}

}  // namespace tavlin

#include "moc_banner_container_controller.cpp"
