#pragma once

#include "ads/contracts/adapter_services.h"
#include "ads/mediation/app_lovin_streams.h"
#include "foundation/streams/abstract_controller.h"

namespace tavlin {

/// Loads a rewarded video whenever it is asked to, and shows the loaded one or reports a skip.
/// When to load is the business of `RewardedController`.
class AppLovinRewardedController final : public AbstractController, public IAdRewardedService {
 public:
  AppLovinRewardedController(AdRewardedStreams events, const AppLovinInitializedStream& initialized,
                             IAdConfig& config)
      : events_(std::move(events)), initialized_(initialized), config_(config) {}

  /// Calls that come before the SDK has started make one load.
  void Fetch() override { fetches_.OnNext({}); }
  bool IsReady() const override;
  void Show(const QString& placement, const QString& hash) override;

 private:
  void InitializeController() override;

  AdRewardedStreams events_;
  const AppLovinInitializedStream& initialized_;
  IAdConfig& config_;
  Subject<Unit> fetches_{Replay::kLastValue};
  /// Empty while a load is pending.
  QString ad_unit_fetched_;
};

}  // namespace tavlin
