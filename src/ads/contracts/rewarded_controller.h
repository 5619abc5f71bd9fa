#pragma once

#include "ads/contracts/adapter_services.h"
#include "ads/contracts/adapter_streams.h"
#include "ads/contracts/game_services.h"
#include "ads/contracts/show_request_stream.h"
#include "foundation/streams/abstract_controller.h"

namespace tavlin {

/// Keeps a rewarded video loaded while videos are enabled, and turns each show into a numbered
/// request for the adapter.
class RewardedController final : public AbstractController, public IRewardedService {
 public:
  RewardedController(IAdRewardedService& adapter, AdRewardedStreams events,
                     ShowRewardedStream requests)
      : adapter_(adapter), events_(std::move(events)), requests_(std::move(requests)) {}

  void Show(const QString& placement, const Reward& reward) override;
  void Enable(bool enabled) override;

 private:
  void InitializeController() override;

  IAdRewardedService& adapter_;
  AdRewardedStreams events_;
  ShowRewardedStream requests_;
  Subject<Unit> switched_on_;
  bool enabled_ = false;
};

}  // namespace tavlin
