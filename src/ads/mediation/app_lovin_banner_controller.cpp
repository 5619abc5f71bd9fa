/*
 * Applies banner requests to the SDK by comparing each with a record of what was last applied.
 * Requests from `Show` and `Hide` travel through streams into `latest_`, and `ApplyLatest` passes
 * that on to `Apply` once the SDK has settled, so an early request waits and a newer one replaces
 * it. An exception on the way stops later requests for good. Auto-refresh runs beside this and
 * waits for the ad unit of a loaded banner.
 */
#include "ads/mediation/app_lovin_banner_controller.h"

#include "ads/contracts/ad_exception.h"
#include "engine/core/log.h"
#include "engine/streams/operators.h"

namespace tavlin {

Mediation::BannerPosition AppLovinBannerController::ConvertEnum(Ad::Position position) {
  using enum Mediation::BannerPosition;
  switch (position) {
    case Ad::Position::BottomLeft:
      return BottomLeft;
    case Ad::Position::BottomRight:
      return BottomRight;
    case Ad::Position::Top:
      return TopCenter;
    case Ad::Position::TopLeft:
      return TopLeft;
    case Ad::Position::TopRight:
      return TopRight;
    // A position without a case above ends at the bottom centre; unlike the conversion of sizes,
    // this one does not throw.
    default:
      return BottomCenter;
  }
}

IAdConfig::BannerFormat AppLovinBannerController::ConvertEnum(Ad::Size size) {
  switch (size) {
    case Ad::Size::BannerAuto:
    case Ad::Size::BannerAdaptive:
      return IAdConfig::BannerFormat::None;
    case Ad::Size::Banner320X50:
      return IAdConfig::BannerFormat::Format320X50;
    case Ad::Size::Banner728X90:
      return IAdConfig::BannerFormat::Format728X90;
    default:
      throw AdException::OutOfRange("position", size);
  }
}

void AppLovinBannerController::Show(Ad::Position position,
                                    const std::optional<QColor>& background_color) {
  show_requested_ = true;
  requests_.OnNext({position, background_color, true});
}

void AppLovinBannerController::SetAutoRefreshEnabled(bool enabled) {
  auto_refresh_ = enabled;
  if (!Disposable().disposed()) ApplyAutoRefresh();
}

void AppLovinBannerController::InitializeController() {
  // A plain hide must not create the banner.
  const auto since_first_show = Streams::Where(Streams::ObserveOnMainThread(requests_),
                                               [this](const auto&) { return show_requested_; });
  // Immediate hides pass neither the main-thread queue nor the filter, so one that comes before
  // the first show creates the banner hidden.
  Listen(Streams::Merge<Ad::BannerRequest>({since_first_show, immediate_hides_}), this,
         [this](const Ad::BannerRequest& request) {
           latest_ = request;
           ApplyLatest();
         });
  Listen(initialized_.Settled(), this, [this] {
    started_ = true;
    ApplyLatest();
  });
  Listen(loaded_, this, [this](const AdBannerInfo& info) {
    loaded_ad_unit_ = info.AdUnit;
    ApplyAutoRefresh();
  });
}

void AppLovinBannerController::ApplyLatest() {
  if (!started_ || !latest_ || failed_) return;
  try {
    Apply(*latest_);
  } catch (const std::exception& exception) {
    Log::Exception(exception);
    failed_ = true;
  }
}

void AppLovinBannerController::Apply(const Ad::BannerRequest& request) {
  const bool created_now = !banner_;
  if (created_now) {
    config_.LoadBanner(ConvertEnum(request.Position), ConvertEnum(size_));
    banner_ = {.Position = request.Position};
  }
  // A hiding request leaves colour and position alone, since `Hide` sends an empty request. `Show`
  // at Top, `Hide` and `Show` at Top again therefore end in just `HideBanner` and `ShowBanner`.
  if (request.Visible) {
    if (request.BackgroundColor && request.BackgroundColor != banner_->BackgroundColor) {
      config_.SetBannerBackgroundColor(*request.BackgroundColor);
      banner_->BackgroundColor = request.BackgroundColor;
    }
    if (request.Position != banner_->Position) {
      config_.UpdateBannerPosition(ConvertEnum(request.Position));
      banner_->Position = request.Position;
    }
  }
  // The first request makes its call whatever the new record says about visibility.
  if (created_now || request.Visible != banner_->Visible) {
    request.Visible ? config_.ShowBanner() : config_.HideBanner();
    banner_->Visible = request.Visible;
  }
}

void AppLovinBannerController::ApplyAutoRefresh() {
  // While the game has set nothing, the SDK keeps its own setting. Each load applies the choice
  // again.
  if (!auto_refresh_ || loaded_ad_unit_.isEmpty()) return;
  *auto_refresh_ ? config_.StartBannerAutoRefresh(loaded_ad_unit_)
                 : config_.StopBannerAutoRefresh(loaded_ad_unit_);
}

}  // namespace tavlin
