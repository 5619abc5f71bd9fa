#pragma once

#include "ads/contracts/adapter_services.h"
#include "ads/contracts/adapter_streams.h"
#include "ads/contracts/game_services.h"
#include "ads/contracts/show_request_stream.h"
#include "foundation/streams/abstract_controller.h"

namespace tavlin {

/// Turns each show of an interstitial into a numbered request, which goes to the adapter while
/// interstitials are enabled and is skipped otherwise. Loading is the adapter's business.
class InterstitialController final : public AbstractController, public IInterstitialService {
 public:
  InterstitialController(IAdInterstitialService& adapter, IAdInterstitialSkippedStream skipped,
                         ShowInterstitialStream requests)
      : adapter_(adapter), skipped_(std::move(skipped)), requests_(std::move(requests)) {}

  void Enable(bool enabled) override;
  QString Show(const QString& placement) override;
  bool IsAdReadyToShow() const override { return adapter_.IsAdReadyToShow(); }

  /// Each request, with whether interstitials were enabled when it was made.
  Stream<std::pair<InterstitialRequest, bool>> CreateShowInterstitialStream() const;

 private:
  void InitializeController() override;

  IAdInterstitialService& adapter_;
  IAdInterstitialSkippedStream skipped_;
  ShowInterstitialStream requests_;
  Subject<bool> enable_stream_;
  bool enabled_ = false;
};

}  // namespace tavlin
