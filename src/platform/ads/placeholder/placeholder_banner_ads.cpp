/*
 * Acts out the life of a single banner. `Create` sets up the view and starts `KeepFresh`, which
 * loads ads at intervals, while `Present` shows the view once there is both an ad and a wish to
 * see it, whichever comes first. Loads, clicks and payments go through `network_.Defer`.
 */
#include "platform/ads/placeholder/placeholder_banner_ads.h"

#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "platform/ads/screen_density.h"

namespace tavlin {
namespace {

/// As fractions of the room that the banner leaves, from the top left.
QPointF Alignment(Mediation::BannerPosition position) {
  // The order is that of the enumerators, as the position is used as the index: `BottomCenter` is
  // 7 and gives {0.5, 1}.
  constexpr std::array<QPointF, 9> kAlignments{
      {{0, 0}, {0.5, 0}, {1, 0}, {0.5, 0.5}, {0, 0.5}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}}};
  return kAlignments.at(static_cast<size_t>(position));
}

}  // namespace

void PlaceholderBannerAds::Create(const QString& ad_unit, Mediation::BannerPosition position) {
  Destroy(view_);
  ad_unit_ = ad_unit;
  ad_.reset();
  wanted_ = false;
  view_ = Instantiate("platform/ads/Banner", Stage::Instance().overlay());
  SetAsFirstSibling(view_);
  // `view_` and `ad_unit_` must be set by now, or `Exists` would turn this call away.
  UpdatePosition(ad_unit, position);
  // The ad is copied at the click, since a refresh may replace `ad_` before the event runs.
  network_.OnClick(view_, "adBanner",
                   [this] { network_.Defer([this, ad = *ad_] { OnClicked(ad.ad_unit, ad); }); });
  StartRoutine(view_, KeepFresh());
}

void PlaceholderBannerAds::SetWidth(const QString& ad_unit, float width) {
  if (Exists(ad_unit)) view_->setProperty("widthLimit", width * kCanvasUnitsPerDp);
}

void PlaceholderBannerAds::SetBackgroundColor(const QString& ad_unit, const QColor& color) {
  if (Exists(ad_unit)) SetColor(view_, color);
}

void PlaceholderBannerAds::UpdatePosition(const QString& ad_unit,
                                          Mediation::BannerPosition position) {
  if (Exists(ad_unit)) view_->setProperty("alignment", Alignment(position));
}

void PlaceholderBannerAds::SetWanted(const QString& ad_unit, bool wanted) {
  if (!Exists(ad_unit)) return;
  wanted_ = wanted;
  Present();
}

Routine PlaceholderBannerAds::KeepFresh() {
  // The first pass loads even if nobody has asked for the banner yet. Later passes load only while
  // it is wanted and auto refresh is on, but the timer keeps going.
  for (bool due = true;; due = wanted_ && auto_refresh_) {
    if (due) network_.Defer([this] { Load(); });
    co_await Seconds(kRefreshSeconds);
  }
}

void PlaceholderBannerAds::Load() {
  // The load was deferred, so the view may have gone since.
  if (!view_) return;
  // A failed refresh leaves `ad_` alone, so the previous ad stays on screen.
  if (network_.settings.no_fill) return OnLoadFailed(ad_unit_, PlaceholderNetwork::NoFill());
  ad_ = network_.NewAd(ad_unit_);
  paid_ = false;
  // Rounded as the game rounds the room that it keeps, so that the two meet exactly.
  view_->setHeight(PixelsToCanvasUnits(DpToPixels(kHeight, ScreenDpi())));
  Present();
  OnLoaded(ad_unit_, *ad_);
}

void PlaceholderBannerAds::Present() {
  const bool visible = wanted_ && ad_;
  SetActive(view_, visible);
  // An ad is paid for once, however often it is hidden and shown. While it is not visible, `paid_`
  // is left untouched.
  if (!visible || std::exchange(paid_, true)) return;
  network_.RecordImpression(*ad_);
  network_.Defer([this, ad = *ad_] { OnRevenuePaid(ad.ad_unit, ad); });
}

}  // namespace tavlin
