#pragma once

#include "ads/contracts/adapter_services.h"
#include "ads/mediation/app_lovin_streams.h"
#include "engine/streams/observable_value.h"
#include "foundation/streams/abstract_controller.h"

namespace tavlin {

/// Keeps an interstitial loaded while it is enabled, and shows it or reports a skip.
class AppLovinInterstitialController final : public AbstractController,
                                             public IAdInterstitialService {
 public:
  AppLovinInterstitialController(AdInterstitialStreams events,
                                 const AppLovinInitializedStream& initialized, IAdConfig& config)
      : events_(std::move(events)), initialized_(initialized), config_(config) {}

  void Show(const QString& placement, const QString& hash) override;
  void Enabled(bool enabled) override { enabled_.SetValue(enabled); }
  bool IsAdReadyToShow() const override;

 private:
  void InitializeController() override;
  void Reload();

  AdInterstitialStreams events_;
  const AppLovinInitializedStream& initialized_;
  IAdConfig& config_;
  ObservableValue<bool> enabled_;
  bool started_ = false;
  /// Of the loaded ad; empty while a load is pending.
  QString ad_unit_;
};

}  // namespace tavlin
