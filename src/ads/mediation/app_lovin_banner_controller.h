#pragma once

#include "ads/contracts/adapter_services.h"
#include "ads/mediation/app_lovin_streams.h"
#include "foundation/streams/abstract_controller.h"

namespace tavlin {

/// Turns banner requests into the few SDK calls that each one needs: the first creates the one
/// banner, and later ones change only what differs. Until the SDK has started, the latest waits.
class AppLovinBannerController final : public AbstractController, public IAdBannerService {
 public:
  AppLovinBannerController(const AppLovinInitializedStream& initialized, IAdConfig& config,
                           IAdBannerLoadedStream loaded)
      : initialized_(initialized), config_(config), loaded_(std::move(loaded)) {}

  Ad::Size Size() const override { return size_; }
  /// After the banner was created, this changes only the height that is reported.
  void SetSize(Ad::Size size) override { size_ = size; }
  void Show(Ad::Position position, const std::optional<QColor>& background_color) override;
  void Hide() override { requests_.OnNext({}); }
  void HideImmediate() override { immediate_hides_.OnNext({}); }
  void SetAutoRefreshEnabled(bool enabled) override;

  static Mediation::BannerPosition ConvertEnum(Ad::Position position);
  /// Throws for a size that has no banner format.
  static IAdConfig::BannerFormat ConvertEnum(Ad::Size size);

 private:
  void InitializeController() override;
  void ApplyLatest();
  void Apply(const Ad::BannerRequest& request);
  void ApplyAutoRefresh();

  const AppLovinInitializedStream& initialized_;
  IAdConfig& config_;
  IAdBannerLoadedStream loaded_;
  Subject<Ad::BannerRequest> requests_;
  Subject<Ad::BannerRequest> immediate_hides_;
  Ad::Size size_ = Ad::Size::BannerAdaptive;

  bool show_requested_ = false;
  bool started_ = false;
  bool failed_ = false;
  std::optional<Ad::BannerRequest> latest_;
  /// Absent until the banner is created.
  std::optional<Ad::BannerRequest> banner_;

  std::optional<bool> auto_refresh_;
  QString loaded_ad_unit_;
};

}  // namespace tavlin
