#pragma once

#include "ads/contracts/adapter_services.h"
#include "ads/contracts/game_services.h"
#include "engine/streams/observable_value.h"
#include "foundation/streams/abstract_controller.h"

namespace tavlin {

/// Combines the banner that the game asks for with whether banners are enabled, and passes only
/// the changes on to the adapter.
class BannerController final : public AbstractController, public IBannerService {
 public:
  explicit BannerController(IAdBannerService& adapter) : adapter_(adapter) {}

  void Enable(bool enabled) override { enabled_.SetValue(enabled); }
  void Show(Ad::Position position, const std::optional<QColor>& background_color) override {
    requested_.SetValue({position, background_color, true});
  }
  void DefineSize(Ad::Size size) override;
  void Hide() override { requested_.SetValue({}); }
  /// Leaves the requested banner as it is, so asking for the same one again shows nothing.
  void HideImmediate() override { adapter_.HideImmediate(); }
  void SetAutoRefreshEnabled(bool enabled) override { adapter_.SetAutoRefreshEnabled(enabled); }

 private:
  void InitializeController() override;
  void Apply();

  IAdBannerService& adapter_;
  ObservableValue<bool> enabled_;
  ObservableValue<Ad::BannerRequest> requested_;
  /// Absent until the first banner was shown: the adapter hears of no hiding before that.
  std::optional<Ad::BannerRequest> applied_;
  bool size_defined_ = false;
};

}  // namespace tavlin
